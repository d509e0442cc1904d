// Whether opening and closing windows again and again leaves anything behind: memory or component
// objects.
#pragma once

#include <cstddef>

struct Footprint {
    size_t privateBytes;
    size_t heapBytes;
    long componentObjects;
};

struct Growth {
    Footprint before;
    Footprint after;
};

struct Openings {
    Growth applet;
    /// Wine's own property sheet and wizard, over the same page templates with no code behind them and
    /// worked in the same way: what the platform itself leaves behind.
    Growth platform;
};

/// The contact property sheet of a synchronised PIN/TAN contact, with every page turned, and the
/// new-contact wizard up to its second page, each opened and cancelled `count` times. `before` is taken
/// after a few openings that let every cache fill up.
[[nodiscard]] Openings OpenAndCancel(int count);
