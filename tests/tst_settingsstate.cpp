// The two records behind the form: what the ESC holds and what the user
// changed, and what is derived from them.
#include "escdefaults.h"
#include "settingsstate.h"

#include <QTest>

#include <functional>

using Edit = std::function<void(SettingsRecord &)>;
// Exercises the merge between the ESC's record and the user's working copy. Each test starts with
// connected(), changes the working copy through the reference that edit() returns, then lets a
// received record, an acknowledged write or a revert act on it. The results are read from esc(),
// working() and changedFields(). Rows carry their edits as functions, and QTest stores column
// values by metatype, hence the declarations here.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(SettingsState::Conflicts)

class tst_SettingsState : public QObject
{
    Q_OBJECT

private slots:
    void unsavedComparesByMeaning_data();
    void unsavedComparesByMeaning();
    void recordFromTheEsc_data();
    void recordFromTheEsc();
    void acknowledgedWriteIsWhatTheEscHolds();
    void revertTakesTheEscsValue();
};

void tst_SettingsState::unsavedComparesByMeaning_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("nothing") << Edit([](SettingsRecord &) {}) << false << QStringList();
    // Flags compare as on or off, so 1 and 2 are equal although the bytes differ.
    QTest::newRow("a flag on as 2 where the ESC has 1")
            << Edit([](SettingsRecord &s) { s.setmotorAInvert(2); }) << false << QStringList();
    QTest::newRow("a flag turned off")
            << Edit([](SettingsRecord &s) { s.setEnableMixing(0); }) << true
            << QStringList { "EnableMixing" };
    // The smallest possible step up from the default still counts, so floats are compared without
    // a tolerance.
    QTest::newRow("a float by one bit")
            << Edit([](SettingsRecord &s) { s.setPIDK(std::nextafter(s.PIDK(), 1.0f)); }) << true
            << QStringList { "PIDK" };
    // Deadzone is set first but listed second: the order comes from the record, not from the
    // edits.
    QTest::newRow("two fields, in record order")
            << Edit([](SettingsRecord &s) {
                   s.setDeadzone(7);
                   s.setReceiverMode(0);
               })
            << true << QStringList { "ReceiverMode", "Deadzone" };
}

void tst_SettingsState::unsavedComparesByMeaning()
{
    QFETCH(Edit, edit);
    QFETCH(bool, unsaved);
    QFETCH(QStringList, changed);
    SettingsRecord esc = EscDefaults::record();
    esc.setmotorAInvert(1);
    SettingsState state;
    state.connected(esc);
    // Right after connecting, the working copy equals the ESC's record, so whatever differs later
    // comes from the row's edit.
    QVERIFY(!state.unsaved());
    edit(state.edit());
    QCOMPARE(state.unsaved(), unsaved);
    QCOMPARE(state.changedFields(), changed);
    QCOMPARE(state.esc(), esc); // an edit never touches the ESC's record
}

void tst_SettingsState::recordFromTheEsc_data()
{
    QTest::addColumn<Edit>("userEdit");
    QTest::addColumn<Edit>("escChange");
    QTest::addColumn<SettingsState::Conflicts>("conflicts");
    QTest::addColumn<Edit>("expectedEdit"); // applied to the ESC's new record
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("replaced");

    // As an expected edit, this means the working copy ends up equal to the ESC's new record.
    const Edit none = [](SettingsRecord &) {};
    const Edit deadzone = [](SettingsRecord &s) { s.setDeadzone(33); };
    const Edit axes = [](SettingsRecord &s) {
        s.setAccelAxis(0);
        s.setGyroAxis(1);
    };
    const auto keep = SettingsState::Conflicts::KeepEdits;
    const auto take = SettingsState::Conflicts::TakeEsc;
    QTest::newRow("no edits: the ESC's record") << none << axes << keep << none << QStringList()
                                                << QStringList();
    QTest::newRow("edit elsewhere: kept beside the ESC's change")
            << deadzone << axes << keep << deadzone << QStringList() << QStringList();
    // A conflict needs both sides to differ from the old record and from each other. Here the user
    // has GyroAxis 0 and the ESC now 1: the 0 stays and is reported as kept, while the ESC's
    // AccelAxis 0 is still taken over.
    QTest::newRow("both changed one field, stray record: the edit stays")
            << Edit([](SettingsRecord &s) { s.setGyroAxis(0); }) << axes << keep
            << Edit([](SettingsRecord &s) { s.setGyroAxis(0); }) << QStringList { "GyroAxis" }
            << QStringList();
    QTest::newRow("both changed one field, command answer: the ESC's value")
            << Edit([](SettingsRecord &s) { s.setGyroAxis(0); }) << axes << take << none
            << QStringList() << QStringList { "GyroAxis" };
    // GyroAxis is 1 on both sides, so it appears in neither list. Only Deadzone remains as an
    // edit.
    QTest::newRow("both made the same change")
            << Edit([](SettingsRecord &s) {
                   s.setGyroAxis(1);
                   s.setDeadzone(33);
               })
            << axes << keep << deadzone << QStringList() << QStringList();
    // The user's 2 and the ESC's 1 both mean on, so no conflict is reported and the Deadzone edit
    // survives.
    QTest::newRow("a flag the ESC now stores as 1, the user's 2: no change by meaning")
            << Edit([](SettingsRecord &s) {
                   s.setDeadzone(33);
                   s.setEnableGyro(2);
               })
            << Edit([](SettingsRecord &s) { s.setEnableGyro(1); }) << keep
            << Edit([](SettingsRecord &s) {
                   s.setDeadzone(33);
                   s.setEnableGyro(2);
               })
            << QStringList() << QStringList();
}

void tst_SettingsState::recordFromTheEsc()
{
    QFETCH(Edit, userEdit);
    QFETCH(Edit, escChange);
    QFETCH(SettingsState::Conflicts, conflicts);
    QFETCH(Edit, expectedEdit);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, replaced);

    const SettingsRecord before = EscDefaults::record();
    SettingsState state;
    state.connected(before);
    userEdit(state.edit());
    // Starts from the old record, so the new one differs only by the row's change and the version
    // text.
    SettingsRecord now = before;
    escChange(now);
    now.setFirmwareVersion(QStringLiteral("9.9.9")); // text outside the fields comes along

    const SettingsState::Received received = state.receive(now, conflicts);
    // Builds the expected merge by applying the surviving edits to the ESC's new record. The check
    // below is by meaning, so a flag may hold 1 or 2 there.
    SettingsRecord expected = now;
    expectedEdit(expected);
    QCOMPARE(state.esc(), now);
    QVERIFY2(SettingsComparison::sameByMeaning(state.working(), expected),
             qPrintable(state.changedFields().join(QLatin1Char(' '))));
    QCOMPARE(state.working().FirmwareVersion(), QStringLiteral("9.9.9"));
    QCOMPARE(received.editsKept, kept);
    QCOMPARE(received.editsReplaced, replaced);
    QVERIFY(received.changedByEsc.contains(QStringLiteral("FirmwareVersion")));
    QCOMPARE(state.atConnect(), before); // only a new connection moves it
}

void tst_SettingsState::acknowledgedWriteIsWhatTheEscHolds()
{
    SettingsState state;
    state.connected(EscDefaults::record());
    state.edit().setDeadzone(40);
    // A copy, not a reference: the BeepVolume edit that follows must not get into what was sent.
    const SettingsRecord sent = state.working();
    state.edit().setBeepVolume(11); // made while the write waited
    // Only the sent record becomes the ESC's, so Deadzone 40 stops being a change while BeepVolume
    // 11 stays unsaved.
    state.acknowledged(sent);
    QCOMPARE(state.esc(), sent);
    QCOMPARE(state.changedFields(), QStringList { "BeepVolume" });
}

void tst_SettingsState::revertTakesTheEscsValue()
{
    SettingsRecord esc = EscDefaults::record();
    esc.setTempThrottleStart(20); // below what the form's box can show
    SettingsState state;
    state.connected(esc);
    state.edit().setTempThrottleStart(30);
    state.edit().setDeadzone(40);
    // Reverting one field copies the ESC's 20 as it is, without fitting it to the form's range,
    // and leaves the Deadzone edit alone.
    QVERIFY(state.revert(QStringLiteral("TempThrottleStart")));
    QCOMPARE(state.working().TempThrottleStart(), std::int16_t(20));
    QCOMPARE(state.changedFields(), QStringList { "Deadzone" });
    // An unknown field name is refused with false.
    QVERIFY(!state.revert(QStringLiteral("NoSuchField")));
    // Drops the Deadzone edit, the last one left.
    state.discardEdits();
    QVERIFY(!state.unsaved());
}

QTEST_GUILESS_MAIN(tst_SettingsState)
#include "tst_settingsstate.moc"
