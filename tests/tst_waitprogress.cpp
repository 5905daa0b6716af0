// The status bar's wait progress: shown only once a wait has lasted, nested
// waits give the label back to the outer one, and nothing stays when all end.
#include "waitprogress.h"

#include <QLabel>
#include <QTest>

class tst_WaitProgress : public QObject
{
    Q_OBJECT

private slots:
    void shownAfterTheDelayAndGoneAtTheEnd();
    void nestedWaitsShowTheInnermostDue();
};

void tst_WaitProgress::shownAfterTheDelayAndGoneAtTheEnd()
{
    QLabel label;
    label.hide();
    {
        WaitProgress quick(&label, QStringLiteral("quick"));
        QTest::qWait(WaitProgress::ShowAfterMs / 4);
    }
    QTest::qWait(WaitProgress::ShowAfterMs * 2);
    QVERIFY(label.isHidden()); // a quick answer never flickers

    {
        WaitProgress write(&label, QStringLiteral("attempt 1"));
        QTRY_VERIFY(!label.isHidden());
        QCOMPARE(label.text(), QStringLiteral("attempt 1"));
        write.setText(QStringLiteral("attempt 2"));
        QCOMPARE(label.text(), QStringLiteral("attempt 2"));
    }
    QVERIFY(label.isHidden());
    QVERIFY(label.text().isEmpty());
}

void tst_WaitProgress::nestedWaitsShowTheInnermostDue()
{
    QLabel label;
    auto outer = std::make_unique<WaitProgress>(&label, QStringLiteral("outer"));
    {
        WaitProgress inner(&label, QStringLiteral("inner"));
        // Both come due; the inner one is on screen, and the outer one's
        // new stage waits for it to end.
        QTRY_COMPARE(label.text(), QStringLiteral("inner"));
        outer->setText(QStringLiteral("outer, later"));
        QCOMPARE(label.text(), QStringLiteral("inner"));
    }
    QCOMPARE(label.text(), QStringLiteral("outer, later"));
    QVERIFY(!label.isHidden());
    outer.reset();
    QVERIFY(label.isHidden());

    // A label that goes first leaves the waits on it harmless.
    auto gone = std::make_unique<QLabel>();
    WaitProgress orphan(gone.get(), QStringLiteral("orphan"));
    gone.reset();
    QTest::qWait(WaitProgress::ShowAfterMs * 2);
}

QTEST_MAIN(tst_WaitProgress)
#include "tst_waitprogress.moc"
