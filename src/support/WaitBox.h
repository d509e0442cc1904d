#pragma once

#include "framework/Wnd.h"

/// Asks for patience during a long call that pumps no messages. It is not a window, which could not paint
/// itself then: it is painted straight onto its owner, whose next repaint removes it.
class CWaitBox : NonCopyable {
public:
    CWaitBox(CWnd& owner, UINT stringId);
    ~CWaitBox();

private:
    void Draw(const std::string& text) const;

    CWnd& owner_;
};
