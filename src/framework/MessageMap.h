// A window class lists what it reacts to in a table:
//
//     static const MessageMap map{
//         on::Click(IDC_CONTACT_NEW, &Self::OnNew),
//         on::Change(IDC_USER_ID, &Self::UpdateButtons),
//         on::Notify(IDC_CONTACT_LIST, LVN_COLUMNCLICK, &Self::OnColumnClick),
//     };
#pragma once

#include "framework/Win32.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class CWnd;

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// The result of a message, or nothing when it is to go on to the default processing.
using Reply = std::optional<LRESULT>;

struct MessageMapEntry {
    UINT message;
    UINT control; ///< of WM_COMMAND and WM_NOTIFY
    UINT code;    ///< of WM_COMMAND and WM_NOTIFY
    std::function<Reply(CWnd&, const Message&)> handler;
};

using MessageMap = std::vector<MessageMapEntry>;

namespace on {

namespace detail {
/// Turns a member without arguments into a handler that gives a fixed reply.
template <class Window, class Member>
auto Calling(Member Window::*member, Reply reply)
{
    return [=](CWnd& window, const ::Message&) {
        (static_cast<Window&>(window).*member)();
        return reply;
    };
}
} // namespace detail

/// A button, check box or radio button was clicked.
MessageMapEntry Click(UINT control, auto member)
{
    return {WM_COMMAND, control, BN_CLICKED, detail::Calling(member, 0)};
}

/// The text of an edit has changed, by the user's hand or the program's.
MessageMapEntry Change(UINT control, auto member)
{
    return {WM_COMMAND, control, EN_CHANGE, detail::Calling(member, 0)};
}

/// The user chose another entry of a drop-down list.
MessageMapEntry Select(UINT control, auto member)
{
    return {WM_COMMAND, control, CBN_SELCHANGE, detail::Calling(member, 0)};
}

/// A notification whose details do not matter.
MessageMapEntry Notify(UINT control, UINT code, auto member)
{
    return {WM_NOTIFY, control, code, detail::Calling(member, 0)};
}

/// A notification with its structure. What the member returns, if anything, is the result.
template <class Window, class Result, class Details>
MessageMapEntry Notify(UINT control, UINT code, Result (Window::*member)(const Details&))
{
    return {WM_NOTIFY, control, code, [=](CWnd& window, const ::Message& message) -> Reply {
                auto& self = static_cast<Window&>(window);
                const auto& details = *reinterpret_cast<const Details*>(message.lParam);
                if constexpr (std::is_void_v<Result>) {
                    (self.*member)(details);
                    return 0;
                } else {
                    return (self.*member)(details);
                }
            }};
}

/// A message to take note of; the default processing follows.
MessageMapEntry Message(UINT message, auto member)
{
    return {message, 0, 0, detail::Calling(member, std::nullopt)};
}

/// A message that the member answers in place of the default processing.
template <class Window>
MessageMapEntry Request(UINT message, LRESULT (Window::*member)())
{
    return {message, 0, 0,
            [=](CWnd& window, const ::Message&) { return (static_cast<Window&>(window).*member)(); }};
}

} // namespace on
