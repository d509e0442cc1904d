#include "contactsheet/EditContactITan.h"

#include "contactsheet/TanProcedures.h"
#include "res/ids/ContactSheet.h"

namespace {

/// A button would take the "&" in a name for the mark of its access key.
std::string AsButtonText(std::string_view name)
{
    std::string text;
    for (const char character : name)
        text.append(character == '&' ? 2 : 1, character);
    return text;
}

} // namespace

CEditContactITan::CEditContactITan(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_ITAN, topic::kEditContactITan, contact)
{}

void CEditContactITan::OnInitDialog()
{
    const std::string allowed = contact_.GetProperty(prop::kITANVerfahren);
    const std::string preferred = contact_.GetProperty(prop::kSicherheitsfunktion);

    UINT radio = IDC_ITAN_FIRST;
    for (const auto& [code, name] : ListTanProcedures(allowed, contact_.GetBpd())) {
        if (radio > IDC_ITAN_LAST)
            break;
        ProcedureCodes.push_back(code);
        SetDlgItemText(radio, AsButtonText(name));
        CheckDlgButton(radio, code == preferred);
        ++radio;
    }
    for (; radio <= IDC_ITAN_LAST; ++radio)
        ShowDlgItem(radio, false);
}

void CEditContactITan::WriteChanges()
{
    // Also when nothing was touched: a preference that the bank no longer allows is dropped.
    contact_.PutProperty(prop::kSicherheitsfunktion, ChosenCode());
}

std::string CEditContactITan::ChosenCode() const
{
    UINT radio = IDC_ITAN_FIRST;
    for (const std::string& code : ProcedureCodes) {
        if (IsDlgButtonChecked(radio++))
            return code;
    }
    return "";
}
