#include "settingsmerge.h"

#include <algorithm>

namespace SettingsMerge {

namespace {
bool sameField(const SettingsFields::Field &field, const SettingsRecord &a, const SettingsRecord &b)
{
    const std::uint8_t *x = a.data() + field.offset;
    return std::equal(x, x + field.size, b.data() + field.offset);
}
} // namespace

Result threeWay(const SettingsRecord &before, const SettingsRecord &esc,
                const SettingsRecord &working)
{
    SettingsRecord::Bytes bytes = esc.raw();
    Result result;
    for (const SettingsFields::Field &field : SettingsFields::all) {
        if (!sameField(field, before, esc)) {
            result.changedByEsc.append(QString::fromLatin1(field.name));
            continue;
        }
        const std::uint8_t *kept = working.data() + field.offset;
        std::copy(kept, kept + field.size, bytes.begin() + field.offset);
    }
    result.record = SettingsRecord(bytes);
    return result;
}

} // namespace SettingsMerge
