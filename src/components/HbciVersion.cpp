#include "components/HbciVersion.h"

#include "framework/Text.h"

std::string HbciVersionName(HbciVersionCode version)
{
    switch (version) {
    case kHbci201:
        return "HBCI 2.0.1";
    case kHbci210:
        return "HBCI 2.1";
    case kHbci220:
        return "HBCI 2.2";
    case kFinTs300:
        return "FinTS 3.0";
    default:
        break;
    }
    if (version < 100)
        return Format("HBCI %d.0", version);
    return Format("%s %d.%02d", version >= kFinTs300 ? "FinTS" : "HBCI", version / 100, version % 100);
}

HbciVersionCode ParseHbciVersion(const std::string& stored)
{
    return stored.empty() ? kHbci201 : ToInt(stored);
}
