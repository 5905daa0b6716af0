// Renders the program's artwork into the resources folder:
//   companion_artwork --out <resources dir> [--preview <dir>]
// Run it through regenerate.sh, which builds it and points it at the tree.
#include "diagramartist.h"
#include "iconartist.h"
#include "icowriter.h"
#include "logoartist.h"
#include "palette.h"
#include "panellayout.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

// Creates missing parent folders first, so neither the resources tree nor the preview folder has
// to exist. The format is given as PNG outright, whatever the path's suffix. The printed size is
// in device pixels, so the 220 x 80 logo at scale 2.0 is reported as 440x160. Failure comes back
// as false, and the caller decides whether to go on.
bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

// Unlike save(), this does not create the folder: it relies on the application PNGs having been
// written to the same one earlier in main().
bool saveIco(const QList<QImage> &images, const QString &path)
{
    const QByteArray data = IcoWriter::encode(images);
    QSaveFile file(path);
    // The order matters: an empty encoding stops here before the file is opened. QSaveFile
    // replaces the target only in commit(), so a failed or short write leaves an existing icon as
    // it was.
    if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()
        || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%lld images)\n", qPrintable(path), qlonglong(images.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a QGuiApplication, so it must exist before the font query and the drawing below.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the companion tool's artwork."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Resources folder to write into."),
                                       QStringLiteral("dir"));
    const QCommandLineOption previewOption(
        QStringLiteral("preview"),
        QStringLiteral("Also write the diagrams composited onto the panel, controls outlined."),
        QStringLiteral("dir"));
    parser.addOption(outOption);
    parser.addOption(previewOption);
    // On --help or an unknown option this call ends the program itself.
    parser.process(app);
    if (!parser.isSet(outOption)) {
        std::fprintf(stderr, "--out is required\n");
        return 2;
    }
    const QDir out(parser.value(outOption));

    // A substituted font would change every picture, so say which one we got.
    const QFontInfo fontInfo(Palette::font(12));
    std::printf("font: %s\n", qPrintable(fontInfo.family()));

    // Results are gathered with &=, which, unlike &&, still evaluates its right side after a
    // failure. One bad file is reported and the rest are still written.
    bool ok = true;
    const LogoArtist logo;
    ok &= save(logo.appIcon(256),
               out.filePath(QStringLiteral("icons/app/torvanesc-companion.png")));
    // Both %1 markers take the same number, so 16 gives icons/app/16x16.png.
    for (int size : {16, 32, 48, 64, 128}) {
        ok &= save(logo.appIcon(size),
                   out.filePath(QStringLiteral("icons/app/%1x%1.png").arg(size)));
    }
    // The Windows programs' icon: Explorer, the taskbar and the title bar
    // each pick the size they draw at.
    QList<QImage> icoImages;
    // 256 is the largest side IcoWriter::encode() accepts; one larger image would make it return
    // nothing for the whole icon.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icoImages.append(logo.appIcon(size));
    ok &= saveIco(icoImages, out.filePath(QStringLiteral("icons/app/torvanesc-companion.ico")));

    // What the window shows, at the normal and at double resolution: Qt picks
    // the "@2x" file on a screen with a device pixel ratio above 1.
    const IconArtist icons;
    using Mode = DiagramArtist::ReceiverMode;
    for (const auto &[scale, suffix] : {std::pair{1.0, ""}, std::pair{2.0, "@2x"}}) {
        const auto path = [&](const char *name) {
            return out.filePath(QStringLiteral("%1%2.png")
                                    .arg(QLatin1String(name), QLatin1String(suffix)));
        };
        ok &= save(logo.logo(scale), path("Torvan"));
        ok &= save(icons.documentSend(scale), path("icons/document-send"));
        ok &= save(icons.systemReboot(scale), path("icons/system-reboot"));
        ok &= save(icons.documentProperties(scale), path("icons/document-properties"));

        for (const auto &[mode, name] : {std::pair{Mode::Ppm, "layout_ppmMode"},
                                         std::pair{Mode::Sbus, "layout_SBUSMode"},
                                         std::pair{Mode::SbusWithAux, "layout_SBUS_AUX"}}) {
            const QImage diagram = DiagramArtist(mode).render(scale);
            const QString intrusion = PanelLayout::firstIntrusion(diagram);
            // An intrusion fails the run, but the diagram is still saved below, so the overlap can
            // be looked at.
            if (!intrusion.isEmpty()) {
                std::fprintf(stderr, "%s%s draws into the %s area\n", name, suffix,
                             qPrintable(intrusion));
                ok = false;
            }
            ok &= save(diagram, path(name));
            // One preview per mode is enough, so the 2.0 pass skips it. The exact comparison holds
            // because scale is the literal 1.0 from the list above.
            if (parser.isSet(previewOption) && scale == 1.0) {
                const QString preview =
                    QStringLiteral("preview_%1.png").arg(QLatin1String(name));
                ok &= save(PanelLayout::preview(diagram),
                           QDir(parser.value(previewOption)).filePath(preview));
            }
        }
    }
    // 1 means a file or a layout check failed; a missing --out has already returned 2.
    return ok ? 0 : 1;
}
