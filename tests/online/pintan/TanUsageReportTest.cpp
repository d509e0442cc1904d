/*
 * Checks the HTML report on used TANs as text, without a dialog or a browser. ReportOn turns plain
 * maps into a contact and one HITAZ segment per list and returns the markup, in which the tests
 * look for exact pieces. Values from the contact or the bank must come out escaped, and a
 * placeholder inside them must stay as it is.
 */
#include "online/pintan/TanUsageReport.h"

#include "tests/harness/FakeBank.h"
#include "tests/harness/Harness.h"

namespace {

using Fields = decltype(Recorder::properties);

std::string ReportOn(const std::vector<Fields>& lists)
{
    const auto contact = Make<FakeContact>();
    // The name holds both markup and a placeholder the report could fill in itself; were the
    // result expanded once more, "anna" would stand in place of %USERID%.
    contact->properties = {
        {"Contact", "Jürgen <b> & %USERID%"}, {"BankCode", "90000001"}, {"UserID", "anna"}};

    std::vector<qor::Segment> segments;
    segments.reserve(lists.size());
    for (const Fields& fields : lists)
        segments.push_back(Make<FakeSegment>("HITAZ", fields)->Wrapped());
    return BuildTanUsageReport(contact->Wrapped(), SegmentList(segments)).Markup();
}

// Without lists the head is still complete, and the placeholder for the lists gives way to
// nothing.
TEST(TanUsageReport, NamesTheContactAsPlainText)
{
    const std::string report = ReportOn({});
    EXPECT_THAT(report, HasSubstr("enthält eine Übersicht"));
    EXPECT_THAT(report, HasSubstr("Homebanking-Kontakt:</TD><TD>Jürgen &lt;b&gt; &amp; %USERID%</TD>"));
    EXPECT_THAT(report, HasSubstr("Kreditinstitut (BLZ):</TD><TD>90000001</TD>"));
    EXPECT_THAT(report, HasSubstr("Benutzerkennung:</TD><TD>anna</TD>"));
    EXPECT_THAT(report, Not(HasSubstr("%TANLIST%")));
}

// State "S" has a word of its own, while the unknown "<" is shown as it came, only escaped. A
// missing date reads "(unbekannt)", and a list without used TANs keeps an empty table. The second
// piece spans the end of one list and the start of the next, which proves the order.
TEST(TanUsageReport, HasATableForEachListInOrder)
{
    const std::string report = ReportOn(
        {{{"TANListennummer1,1", "7"}, {"Zustandskennzeichen1,1", "S"}, {"Erstellungsdatum1,1", "1.2.2003"}},
         {{"TANListennummer1,1", "%DATE%"}, {"Zustandskennzeichen1,1", "<"}}});
    EXPECT_THAT(report, HasSubstr("<H4>TAN-Liste Nummer 7 (Gesperrt) vom 1.2.2003</H4><TABLE "));
    EXPECT_THAT(report, HasSubstr("<TBODY></TBODY></TABLE><BR><BR>"
                                  "<H4>TAN-Liste Nummer %DATE% (&lt;) vom (unbekannt)</H4>"));
}

// Mark "0" gives no row. The explanation stands in for an unknown number such as 42, or
// "unbekannt" if there is none, and a mark that is no number is shown itself. Of the time
// "08150099" the first six digits become 08:15:00, while "0815" and "08:15:00" stay as they are.
// Group 6 is absent, and group 7 behind it gets no row.
TEST(TanUsageReport, HasARowForEachUsedTanWhateverTheBankSaysOfIt)
{
    const std::string report = ReportOn({{
        {"TANInformation1,Verbrauchskennzeichen1", "2"},
        {"TANInformation1,TAN1", "123456"},
        {"TANInformation1,Verbrauchsdatum1", "1.2.2003"},
        {"TANInformation1,Verbrauchsuhrzeit1", "08150099"},
        {"TANInformation2,Verbrauchskennzeichen1", "0"},
        {"TANInformation2,TAN1", "unused"},
        {"TANInformation3,Verbrauchskennzeichen1", "42"},
        {"TANInformation3,Verbrauchsuhrzeit1", "0815"},
        {"TANInformation4,Verbrauchskennzeichen1", "42"},
        {"TANInformation4,Verbrauchserlaeuterung1", "<script>%TAN%"},
        {"TANInformation5,Verbrauchskennzeichen1", "X"},
        {"TANInformation5,Verbrauchsuhrzeit1", "08:15:00"},
        {"TANInformation7,Verbrauchskennzeichen1", "99"},
    }});
    // Compared from <TBODY> to </TBODY> in one piece, so a row too many fails the test as well.
    EXPECT_THAT(report,
                HasSubstr("<TBODY>"
                          "<TR><TD>123456</TD><TD>PIN-Änderung</TD><TD>1.2.2003</TD><TD>08:15:00</TD></TR>"
                          "<TR><TD>&nbsp;</TD><TD>unbekannt</TD><TD>&nbsp;</TD><TD>0815</TD></TR>"
                          "<TR><TD>&nbsp;</TD><TD>&lt;script&gt;%TAN%</TD><TD>&nbsp;</TD><TD>&nbsp;</TD></TR>"
                          "<TR><TD>&nbsp;</TD><TD>X</TD><TD>&nbsp;</TD><TD>08:15:00</TD></TR>"
                          "</TBODY>"));
}

} // namespace
