#include "wizards/VersionRadios.h"

#include "res/ids/Wizards.h"

namespace {

struct VersionRadio {
    UINT id;
    HbciVersionCode version;
};

constexpr VersionRadio kRadios[] = {
    {IDC_VERSION_201, kHbci201},  {IDC_VERSION_210, kHbci210},  {IDC_VERSION_220, kHbci220},
    {IDC_VERSION_300, kFinTs300}, {IDC_VERSION_400, kFinTs400},
};

} // namespace

void CheckVersionRadio(CWnd& window, HbciVersionCode version)
{
    for (const VersionRadio& radio : kRadios)
        window.CheckDlgButton(radio.id, radio.version == version);
}

std::optional<HbciVersionCode> CheckedVersion(const CWnd& window)
{
    for (const VersionRadio& radio : kRadios) {
        if (window.IsDlgButtonChecked(radio.id))
            return radio.version;
    }
    return std::nullopt;
}
