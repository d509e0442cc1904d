/*
 * Builds the usage report from the inside out: rows for the used TANs, a table around the rows of
 * each list, and a page from the resources around all tables. TextOf and NumberOf turn values that
 * cannot be converted into nothing, so that one odd value does not spoil the report. The GetField
 * calls lie outside that protection, so their errors reach the caller.
 */
#include "online/pintan/TanUsageReport.h"

#include "res/ids/PinTan.h"

#include <map>
#include <optional>

namespace {

// The names between percent signs have to match the keys that Table passes to FillTemplate.
constexpr std::string_view kListTemplate =
    "<H4>TAN-Liste Nummer %TANLISTNUMBER% (%TANLISTSTATE%) vom %DATE%</H4>"
    "<TABLE ALIGN=CENTER WIDTH=90% BORDER=2 CELLSPACING=0 CELLPADDING=3 BORDERCOLOR=#808080>"
    "<THEAD><TR><TH>TAN</TH><TH WIDTH=70%>Verwendung</TH><TH>Datum</TH><TH>Uhrzeit</TH></TR></THEAD>"
    "<TBODY>%ROWS%</TBODY></TABLE><BR><BR>";

constexpr std::string_view kRowTemplate =
    "<TR><TD>%TAN%</TD><TD>%USEDFOR%</TD><TD>%DATEUSED%</TD><TD>%TIMEUSED%</TD></TR>";

/// Nothing for a field without a value, or with one that has no text.
std::optional<std::string> TextOf(const Variant& field)
{
    std::optional<std::string> text;
    if (!field.IsEmpty())
        IgnoreComErrors([&] { text = field.ToText(); });
    return text;
}

// Nothing for a value that does not convert, which Row has to tell apart from the number 0.
std::optional<int> NumberOf(const Variant& field)
{
    std::optional<int> number;
    IgnoreComErrors([&] { number = field.ToInteger(); });
    return number;
}

std::string StateName(const std::string& state)
{
    static const std::map<std::string, const char*> names{
        {"A", "Aktiv"}, {"S", "Gesperrt"}, {"V", "Vorherige Liste"}, {"N", "Noch nicht freigeschaltet"}};
    const auto name = names.find(state);
    // An unknown state is shown as the bank sent it: "X" stays "X".
    return name == names.end() ? state : name->second;
}

std::string UsageName(int code)
{
    static const std::map<int, const char*> names{
        {1, "Einzel/Sammelüberweisung Stornierung"},
        {2, "PIN-Änderung"},
        {3, "Kontosperre aufheben"},
        {4, "Aktivierung neuer TAN-Liste"},
        {5, "Entwertete TAN (maschinell)"},
        {6, "Mitteilung mit TAN"},
        {7, "Zahlungsverkehrstransaktion (Überweisung/Lastschrift)"},
        {8, "Wertpapiertransaktion (Neuanlage/Änderung/Löschung)"},
        {9, "Dauerauftrag (Neuanlage/Änderung/Löschung)"},
        {99, "Sonstiges"},
    };
    const auto name = names.find(code);
    // A number without an entry, such as 10, becomes "unbekannt"; the raw number is not shown.
    return name == names.end() ? "unbekannt" : name->second;
}

/// "HHMMSS" as "HH:MM:SS".
std::string WithColons(const std::string& time)
{
    // The size is checked first, so that the pieces below exist. "143005" becomes "14:30:05",
    // "1430" stays as it is, and whatever follows six digits is dropped.
    if (time.size() < 6 || !IsAllDigits(time.substr(0, 6)))
        return time;
    return time.substr(0, 2) + ':' + time.substr(2, 2) + ':' + time.substr(4, 2);
}

/// Browsers draw no border round a cell that holds nothing at all.
Html Cell(const std::string& text)
{
    return text.empty() ? Html::FromMarkup("&nbsp;") : Html(text);
}

/// Nothing for a TAN that has not been used.
Html Row(const qor::Segment& list, const std::string& group, const Variant& usage)
{
    const std::optional<int> code = NumberOf(usage);
    // A code of 0 or less means an unused TAN. A value that is no number goes on, since its text
    // can still be shown.
    if (code && *code <= 0)
        return {};

    const auto field = [&](const char* name) { return TextOf(list.GetField(group, name)); };
    // Used only if the bank sent no explanation of its own. Code 2 then gives "PIN-Änderung",
    // while a value that is no number gives its own text.
    const std::string usageName = code ? UsageName(*code) : TextOf(usage).value_or("");
    return FillTemplate(kRowTemplate,
                        {{"%TAN%", Cell(field("TAN1").value_or(""))},
                         {"%USEDFOR%", Cell(field("Verbrauchserlaeuterung1").value_or(usageName))},
                         {"%DATEUSED%", Cell(field("Verbrauchsdatum1").value_or(""))},
                         {"%TIMEUSED%", Cell(WithColons(field("Verbrauchsuhrzeit1").value_or("")))}});
}

Html Rows(const qor::Segment& list)
{
    Html rows;
    // The groups carry no count, so the first one with an empty usage field ends the list. If
    // groups 1 and 2 have a value and 3 has none, two are read, and a group 4 would not be
    // reached. An unused TAN with code 0 does not end the loop; its row is merely empty.
    for (int number = 1;; ++number) {
        const std::string group = Format("TANInformation%i", number);
        const Variant usage = list.GetField(group, "Verbrauchskennzeichen1");
        if (usage.IsEmpty())
            return rows;
        rows += Row(list, group, usage);
    }
}

Html Table(const qor::Segment& list)
{
    const auto field = [&](const char* name) { return TextOf(list.GetField(name, 1)); };
    return FillTemplate(kListTemplate,
                        {{"%TANLISTNUMBER%", field("TANListennummer1").value_or("")},
                         {"%TANLISTSTATE%", StateName(field("Zustandskennzeichen1").value_or(""))},
                         {"%DATE%", field("Erstellungsdatum1").value_or("(unbekannt)")},
                         {"%ROWS%", Rows(list)}});
}

} // namespace

Html BuildTanUsageReport(const qor::Customer& contact, const qor::Segments& tanLists)
{
    Html tables;
    for (int index = 0, count = tanLists.GetCount(); index < count; ++index)
        tables += Table(tanLists.GetItem(index));

    // An answer without any list still gives a page, only with no tables in it.
    return FillTemplate(LoadCustomResource(IDR_TAN_USAGE_REPORT, "TANLIST"),
                        {{"%CONTACT%", contact.GetProperty(prop::kContact)},
                         {"%BANKNAME%", contact.GetBankCode()},
                         {"%USERID%", contact.GetUserID()},
                         {"%TANLIST%", tables}});
}
