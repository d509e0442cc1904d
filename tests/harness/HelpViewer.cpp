/*
 * Lets a test see which help page the real viewer reads. The constructor registers a handler for
 * "mk:" addresses in this process and then points the sandbox at the built help file. Each address
 * that the viewer loads passes through NotingProtocol::Start, which stores it in the shared Reader
 * and declines the work; Topic() cuts the page name out of it. The destructor undoes this in an
 * order that leaves no viewer using the handler.
 */
#include "tests/harness/HelpViewer.h"

#include "framework/ComError.h"
#include "framework/Text.h"
#include "tests/harness/Fakes.h"
#include "tests/harness/Sandbox.h"

#include <htmlhelp.h>
#include <urlmon.h>

namespace {

/// The viewer reads a topic through the protocol "mk:", as "mk:@MSITStore:<file>::/<topic>". This one only
/// notes the address, and leaves the reading to the system's own.
class NotingProtocol : public practice::ComObject<IInternetProtocol> {
public:
    explicit NotingProtocol(std::string& lastRead) : lastRead_(lastRead) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) noexcept override
    {
        // IInternetProtocol derives from IInternetProtocolRoot, so a request for the base is met
        // with the derived interface.
        return ComObject::QueryInterface(id == IID_IInternetProtocolRoot ? IID_IInternetProtocol : id,
                                         object);
    }

    HRESULT STDMETHODCALLTYPE Start(LPCWSTR address, IInternetProtocolSink*, IInternetBindInfo*, DWORD,
                                    HANDLE_PTR) noexcept override
    {
        lastRead_ = ToNarrow(address);
        // This code makes urlmon go on with its default handler, so the methods below have no data
        // to deliver.
        return INET_E_USE_DEFAULT_PROTOCOLHANDLER;
    }
    HRESULT STDMETHODCALLTYPE Continue(PROTOCOLDATA*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Abort(HRESULT, DWORD) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Terminate(DWORD) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Suspend() noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Resume() noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Read(void*, ULONG, ULONG* read) noexcept override
    {
        *read = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE LockRequest(DWORD) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnlockRequest() noexcept override { return S_OK; }

private:
    // Belongs to the Reader, which must outlive every protocol object.
    std::string& lastRead_;
};

// Any class id will do: the session asks the factory that it is given.
constexpr CLSID kNotingProtocol = {
    0x5e1f0a3c, 0x7d2b, 0x4c91, {0x9a, 0x44, 0x1b, 0x6e, 0x0c, 0x3d, 0x58, 0x27}};
constexpr const wchar_t* kProtocol = L"mk";

} // namespace

// Members are destroyed from the last to the first, so the factory and the session are released
// before the string that the protocol objects write to.
struct HelpViewer::Reader {
    std::string lastRead;
    ComPtr<IInternetSession> session;
    ComPtr<practice::ClassFactory> factory;
};

HelpViewer::HelpViewer() : reader_(std::make_unique<Reader>())
{
    ThrowIfFailed(CoInternetGetSession(0, reader_->session.put(), 0));
    reader_->factory = Make<practice::ClassFactory>(
        [reader = reader_.get()] { return practice::AsUnknown(Make<NotingProtocol>(reader->lastRead)); });
    // The factory is kept in the Reader because UnregisterNameSpace needs the same pointer again.
    ThrowIfFailed(reader_->session->RegisterNameSpace(reader_->factory.get(), kNotingProtocol, kProtocol, 0,
                                                      nullptr, 0));

    TheSandbox().helpFile = BuiltFile("tvqorcpl.chm");
}

HelpViewer::~HelpViewer()
{
    TheSandbox().helpFile.clear();
    // The viewers close while the handler and its string still exist.
    RealHtmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
    reader_->session->UnregisterNameSpace(reader_->factory.get(), kProtocol);
}

HWND HelpViewer::Window() const
{
    HWND window = TheSandbox().helpWindow;
    // The noted handle may be that of a window that has been closed since.
    return IsWindow(window) && IsWindowVisible(window) ? window : nullptr;
}

std::string HelpViewer::Topic() const
{
    // "mk:@MSITStore:C:\a.chm::/Willkommen.htm" gives "Willkommen.htm"; before anything is read
    // the result is empty.
    const size_t topic = reader_->lastRead.rfind("::/");
    return topic == std::string::npos ? "" : reader_->lastRead.substr(topic + 3);
}
