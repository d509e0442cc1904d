#pragma once

#include "tests/harness/Fakes.h"
#include "wizards/card/CardReader.h"

/// A reader with a scripted card. Its journal has "Connect" and the commands; "IsCardPresent" and
/// "HasKeypad" can be made to fail.
class FakeReader : public practice::ComObject<IQorCardTerminal>, public Recorder {
public:
    /// By command. To any other the card says that it has no such file.
    std::map<std::string, qor::CardResponse> answers;

    void GiveCardApplication(const std::string& id) { answers["00A4040C09" + id] = {"", 0x9000}; }

    HRESULT STDMETHODCALLTYPE Connect() override
    {
        return practice::Guard([&] { Act("Connect"); });
    }
    HRESULT STDMETHODCALLTYPE IsCardPresent() override
    {
        return practice::Guard([&] { Read("IsCardPresent"); });
    }
    HRESULT STDMETHODCALLTYPE HasKeypad(VARIANT_BOOL* hasKeypad) override
    {
        *hasKeypad = VARIANT_TRUE;
        return practice::Guard([&] { Read("HasKeypad"); });
    }
    HRESULT STDMETHODCALLTYPE Transmit(BSTR command, BSTR* response, LONG* statusWord) override
    {
        return practice::Guard([&] {
            Act(BstrToText(command));
            const auto known = answers.find(BstrToText(command));
            const qor::CardResponse answer =
                known == answers.end() ? qor::CardResponse{"", 0x6A82} : known->second;
            *response = Bstr(answer.data).release();
            *statusWord = answer.statusWord;
        });
    }
};

/// While it lives, the banking component has this reader, and nothing else.
class InstalledReader {
public:
    FakeReader* operator->() const { return reader_.get(); }

private:
    struct Banking : FakeBanking {
        explicit Banking(IQorCardTerminal* installed) : reader(installed) {}

        HRESULT STDMETHODCALLTYPE GetCardTerminal(IQorCardTerminal** terminal) override
        {
            *terminal = qor::CardTerminal(reader).detach();
            return S_OK;
        }

        qor::CardTerminal reader;
    };

    ComPtr<FakeReader> reader_ = Make<FakeReader>();
    ReplacedClass banking_{clsid::kBanking, Make<Banking>(reader_.get())};
};

inline const std::string kDdvApplication = "D27600002548420100";
inline const std::string kGdApplication = "D27600007448420110";
inline const std::string kZkaApplication = "D2760000254E500100";
