#include "contactsheet/EditContactActionsPINTAN.h"

#include "res/ids/ContactSheet.h"
#include "support/ErrorBox.h"

namespace {

struct JobButton {
    UINT id;
    std::string_view code;
};

constexpr JobButton kButtons[] = {
    {IDC_ACTIONS_CHANGE_PIN, transaction::kChangePin},
    {IDC_ACTIONS_BLOCK_PIN, transaction::kBlockPin},
    {IDC_ACTIONS_UNBLOCK_PIN, transaction::kUnblockPin},
    {IDC_ACTIONS_REQUEST_TAN_LIST, transaction::kRequestTanList},
    {IDC_ACTIONS_ACTIVATE_TAN_LIST, transaction::kActivateTanList},
    {IDC_ACTIONS_BLOCK_TAN_LIST, transaction::kBlockTanList},
    {IDC_ACTIONS_TAN_USAGE, transaction::kTanUsage},
};

} // namespace

const MessageMap& CEditContactActionsPINTAN::GetMessageMap() const
{
    using Self = CEditContactActionsPINTAN;
    static const MessageMap map{
        on::Click(IDC_ACTIONS_CHANGE_PIN, &Self::Start<&PinTanActions::ChangeOnlinePin>),
        on::Click(IDC_ACTIONS_BLOCK_PIN, &Self::Start<&PinTanActions::BlockOnlinePin>),
        on::Click(IDC_ACTIONS_UNBLOCK_PIN, &Self::Start<&PinTanActions::UnblockOnlinePin>),
        on::Click(IDC_ACTIONS_REQUEST_TAN_LIST, &Self::Start<&PinTanActions::RequestTanList>),
        on::Click(IDC_ACTIONS_ACTIVATE_TAN_LIST, &Self::Start<&PinTanActions::ActivateTanList>),
        on::Click(IDC_ACTIONS_BLOCK_TAN_LIST, &Self::Start<&PinTanActions::BlockTanList>),
        on::Click(IDC_ACTIONS_TAN_USAGE, &Self::Start<&PinTanActions::RequestTanUsage>),
    };
    return map;
}

CEditContactActionsPINTAN::CEditContactActionsPINTAN(const qor::Contact& contact)
    : CEditContactPage(IDD_EDIT_ACTIONS_PINTAN, topic::kEditContactActionsPINTAN, contact)
{}

void CEditContactActionsPINTAN::OnInitDialog()
{
    // First all of them, in case the bank's parameter data cannot be read.
    for (const JobButton& button : kButtons)
        EnableDlgItem(button.id, false);
    ReportComErrors([&] {
        for (const JobButton& button : kButtons)
            EnableDlgItem(button.id, actions_.IsSupported(button.code));
    });
}
