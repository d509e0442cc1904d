/*
 * Works out the limits from the first source that has any: the contact's own properties, the
 * HIPINS segment of the bank's parameter data, the segments that announce the PIN change job, and
 * at last the defaults of 0 to 99.
 */
#include "online/pintan/PinLengthLimits.h"

#include <optional>

namespace {

/// Before FinTS, the job that changes the PIN has room for no more.
constexpr PinLengthLimits kLimitsBeforeFinTs{.maximum = 6};

qor::Segment TryFindInBpd(const qor::Customer& contact, std::string_view name)
{
    qor::Segment found;
    IgnoreComErrors([&] {
        const qor::Segments bpd = contact.GetBpd().GetSegments();
        if (const int index = bpd.Find(name, qor::Segments::kAnyVersion); index >= 0)
            found = bpd.GetItem(index);
    });
    return found;
}

std::optional<int> TryGetLength(const qor::Segment& hipins, const char* name)
{
    Variant length;
    IgnoreComErrors([&] { length = hipins.GetField("Parameter1", name); });
    // A field that could not be read, or that holds something other than an integer, counts as
    // missing.
    return length.IsInteger() ? std::optional(length.ToInteger()) : std::nullopt;
}

} // namespace

PinLengthLimits GetPinLengthLimits(const qor::Customer& contact)
{
    // The maximum alone decides whether the contact's own limits count; a minimum without it is
    // passed over.
    if (const std::string maximum = contact.TryGetProperty(prop::kMaxPINLength); !maximum.empty())
        return {.minimum = ToInt(contact.TryGetProperty(prop::kMinPINLength)), .maximum = ToInt(maximum)};

    const PinLengthLimits defaults;
    if (const qor::Segment hipins = TryFindInBpd(contact, "HIPINS")) {
        const std::optional<int> minimum = TryGetLength(hipins, "MinPINLaenge1");
        const std::optional<int> maximum = TryGetLength(hipins, "MaxPINLaenge1");
        // One bound is enough. A minimum of 5 without a maximum gives 5 to 99.
        if (minimum || maximum)
            return {minimum.value_or(defaults.minimum), maximum.value_or(defaults.maximum)};
    }

    if (TryFindInBpd(contact, "DIPAES"))
        return kLimitsBeforeFinTs;
    if (TryFindInBpd(contact, "HIPAES") && ToInt(contact.TryGetProperty(prop::kHBCIVersion)) < kFinTs300)
        return kLimitsBeforeFinTs;
    return defaults;
}
