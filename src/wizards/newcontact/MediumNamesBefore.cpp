#include "wizards/newcontact/MediumNamesBefore.h"

#include <algorithm>
#include <ranges>

void MediumNamesBefore::Note(const qor::Security& medium, std::string_view name)
{
    if (std::ranges::find(names_, name, &decltype(names_)::value_type::first) == names_.end())
        names_.emplace_back(name, medium.GetProperty(name));
}

void MediumNamesBefore::PutBack(const qor::Security& medium)
{
    if (medium) {
        for (const auto& [name, value] : std::views::reverse(names_))
            medium.TryPutProperty(name, value);
    }
    names_.clear();
}
