#pragma once

#include "components/Contact.h"
#include "online/HtmlDocument.h"

/// "TAN-Verbrauchsinformation": a table of the used TANs for each segment of the bank's answer. A value that
/// makes no sense is shown as it stands, or leaves its cell empty; a failed component call is thrown.
[[nodiscard]] Html BuildTanUsageReport(const qor::Customer& contact, const qor::Segments& tanLists);
