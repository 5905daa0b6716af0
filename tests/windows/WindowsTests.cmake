# The Windows lane: the tests whose code is the same on every system and that
# put no serial data on a wire. Wine 8 never completes a read from a serial
# port, and the emulated ESC lives on Linux's pseudo-terminals, so every test
# that talks to an ESC stays in the Linux lanes; the list at the end says
# which and why.
#
# Cross-built on Linux, ctest runs each test program through wine-run.sh, in a
# Wine prefix of the build tree's own. Built on Windows, they run as they are.

if(CMAKE_CROSSCOMPILING)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)
    endif()
    # Wine shows Linux's file system as drive Z:.
    set(companion_drive Z:)
    # Qt's offscreen platform on Windows reads the fonts of one folder: the
    # Linux desktops' default fonts that the text-fit tests ask for, and the
    # one with Chinese, Japanese and Korean glyphs.
    set(companion_font_folder ${CMAKE_BINARY_DIR}/fonts)
    file(GLOB companion_fonts
         /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf
         /usr/share/fonts/truetype/noto/NotoSans-*.ttf
         /usr/share/fonts/opentype/cantarell/*.otf
         /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
    file(MAKE_DIRECTORY ${companion_font_folder})
    foreach(font IN LISTS companion_fonts)
        get_filename_component(font_name ${font} NAME)
        file(CREATE_LINK ${font} ${companion_font_folder}/${font_name} SYMBOLIC)
    endforeach()
    set(companion_font_environment QT_QPA_FONTDIR=Z:${companion_font_folder})
endif()
# The platform's options are separated by colons, so the screen's file goes
# by its path from the folder the tests run in.
file(RELATIVE_PATH COMPANION_ROOMY_SCREEN ${CMAKE_CURRENT_BINARY_DIR} ${COMPANION_ROOMY_SCREEN})

# Under Wine, the prefix is made once before the tests start, and its
# server stopped when they are done.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME windows_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
    add_test(NAME windows_prefix_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --shutdown)
    set_tests_properties(windows_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
    set_tests_properties(windows_prefix_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endif()

# companion_windows_test(<name> <companion_add_test arguments...>)
# A static Qt links only the windows platform plugin: the tests draw offscreen.
function(companion_windows_test name)
    companion_add_test(${name} ${ARGN})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${companion_font_environment})
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
    # The tests' code that needs an ESC connected stays out.
    target_compile_definitions(${name} PRIVATE COMPANION_NO_EMULATED_ESC)
    if(companion_qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()

# The settings record, its files, comparison and merge, and the model of
# what the ESC holds against what the user changed.
companion_windows_test(tst_packetframe SOURCES tst_packetframe.cpp)
companion_windows_test(tst_settingsrecord SOURCES tst_settingsrecord.cpp
                       LIBS companion_testsupport)
companion_windows_test(tst_settingsfile SOURCES tst_settingsfile.cpp LIBS companion_testsupport)
target_compile_definitions(tst_settingsfile PRIVATE COMPANION_VERSION="${PROJECT_VERSION}")
companion_windows_test(tst_settingsstate SOURCES tst_settingsstate.cpp
                       LIBS companion_testsupport)

# The form, its binding to the record, help for every setting, the window
# before any ESC, and its dialogs.
companion_windows_test(tst_form SOURCES tst_form.cpp)
companion_windows_test(tst_resources SOURCES tst_resources.cpp)
target_compile_definitions(tst_resources PRIVATE
    COMPANION_APP_ICON_DIR="${companion_drive}${PROJECT_SOURCE_DIR}/resources/icons/app")
companion_windows_test(tst_binding SOURCES tst_binding.cpp LIBS companion_testsupport_gui)
companion_windows_test(tst_settingshelp SOURCES tst_settingshelp.cpp
                       LIBS companion_testsupport_gui)
companion_windows_test(tst_startup SOURCES tst_startup.cpp LIBS companion_testsupport_gui)
companion_windows_test(tst_waitprogress SOURCES tst_waitprogress.cpp)
companion_windows_test(tst_wizarddialogs SOURCES tst_wizarddialogs.cpp
                       LIBS companion_testsupport_gui)

# Every text whole at the default fonts of the common desktops, in the
# Windows style; the window on a laptop screen; the pictures on a high-density
# screen.
companion_windows_test(tst_textfit SOURCES tst_textfit.cpp LIBS companion_testsupport_gui
                       TIMEOUT 300)
companion_windows_test(tst_artworkonscreen SOURCES tst_artworkonscreen.cpp
                       LIBS companion_testsupport_gui)
companion_windows_test(tst_windowfit SOURCES tst_windowfit.cpp LIBS companion_testsupport_gui)
# The laptop screen at 96 dots per inch, at 120 (Windows' 125 %, which Qt
# scales the whole window for, where Linux's desktops grow only the fonts),
# and at a scale factor of 2.
file(RELATIVE_PATH companion_laptop_screens ${CMAKE_CURRENT_BINARY_DIR}
     ${CMAKE_CURRENT_SOURCE_DIR}/support)
# The text fit runs at 120 too.
add_test(NAME tst_windowfit_120dpi COMMAND tst_windowfit)
add_test(NAME tst_windowfit_2x COMMAND tst_windowfit)
add_test(NAME tst_textfit_120dpi COMMAND tst_textfit mainWindow)
foreach(test IN ITEMS tst_windowfit tst_windowfit_120dpi tst_windowfit_2x tst_textfit_120dpi)
    string(REGEX MATCH "_(120dpi|2x)$" screen ${test})
    string(REPLACE "_" "" screen "${screen}")
    set(file offscreen-laptop)
    set(scaling)
    if(screen STREQUAL "2x")
        set(scaling QT_SCALE_FACTOR=2)
    endif()
    if(screen)
        string(APPEND file -${screen})
    endif()
    set_tests_properties(${test} PROPERTIES TIMEOUT 120 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${companion_laptop_screens}/${file}.json;${scaling};${companion_font_environment}")
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endforeach()

# The catalogues: the lookup, the proofread English, Qt's own catalogue from
# the folder beside the program (as the Windows zip carries it), and every
# .ts complete.
companion_windows_test(tst_translations SOURCES tst_translations.cpp
                       LIBS companion_testsupport_gui)
target_compile_definitions(tst_translations PRIVATE
    COMPANION_I18N_DIR="${companion_drive}${PROJECT_SOURCE_DIR}/resources/i18n")
if(CMAKE_CROSSCOMPILING)
    file(GLOB companion_qt_catalogues /usr/share/qt6/translations/qtbase_*.qm)
    file(COPY ${companion_qt_catalogues} DESTINATION ${CMAKE_BINARY_DIR}/translations)
endif()

# The command-line program's arguments, exit codes and list of fields.
foreach(name IN ITEMS tst_cliarguments tst_clifields)
    companion_windows_test(${name} SOURCES ${name}.cpp LIBS companion_testsupport)
    target_compile_definitions(${name} PRIVATE
        TORVANESC_CLI="${companion_drive}$<TARGET_FILE:torvanesc-cli>"
        COMPANION_VERSION="${PROJECT_VERSION}")
    add_dependencies(${name} torvanesc-cli)
endforeach()

# The programs themselves under Wine: the window paints its first frame
# offscreen and closes with exit code 0; the command-line program's ping
# reaches a pseudo-terminal that the prefix maps to COM5, byte for byte.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME smoke_firstframe
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/smoke-firstframe.sh
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:torvanesc-companion>)
    add_test(NAME smoke_comport
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/smoke-comport.sh
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:torvanesc-cli>)
    set_tests_properties(smoke_firstframe smoke_comport PROPERTIES
        FIXTURES_REQUIRED wine TIMEOUT 120 ENVIRONMENT "${companion_font_environment}")
    # It stops the prefix's Wine server when done.
    set_tests_properties(smoke_comport PROPERTIES RUN_SERIAL ON)
endif()

# Left to the Linux lanes, and why: the test command prints this list with
# the lane's results (left-to-linux.txt in the build tree).
set(companion_left_to_linux
    "tst_serialcomms, tst_devicemanager, tst_worker, tst_settingswrite, tst_keyboarddrive, \
tst_filemenus, tst_unsavedmodel, tst_unsavedseams, tst_wizard, tst_cli, tst_reconnect, the \
wizard and question rows of tst_textfit, and the pseudo-translation of tst_translations: they \
talk to an ESC, and Wine never completes a read from a serial port (the emulated ESC answers \
on a Linux pseudo-terminal)"
    "tst_languagefit: the text fit with the texts of every catalogue, which change no code path"
    "tst_fakeusbports, tst_portselection, tst_cliports, tst_portopen: fake USB adapters in \
Linux namespaces"
    "tst_portopenadvice: its held-port cases read Linux's lock files and device nodes (the \
Windows advice is pure text, checked in the Linux lanes)"
    "tst_tryout, package_deb: try-without-hardware and the Debian package are Linux's")
list(JOIN companion_left_to_linux "\n- " companion_left_to_linux_text)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/left-to-linux.txt "- ${companion_left_to_linux_text}\n")
