/*
 * Tests the texts and link targets shown in the catalogue window, and RecordClipboard, which
 * copies the current record of one fixture table into another. The link cases run as a
 * parameterised suite. Each row gives a cell text with the expected web and mail targets, where an
 * empty string means no link.
 */
#include "catalogue/CatalogueSchemas.h"
#include "catalogue/CatalogueWindowTexts.h"
#include "table/RecordClipboard.h"
#include "table/RecordTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace tvx;
using namespace tvx::catalogue;

namespace {

// One row: the cell text and the expected results of webLinkTarget and mailLinkTarget.
struct LinkCase {
    const char* text;
    const char* web;
    const char* mail;
};

// Lets gtest name a failing case by its quoted text.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class LinkTargetTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTargetTest, OpensOnlyWebAndPlainMailAddresses)
{
    const LinkCase& c = GetParam();
    EXPECT_EQ(webLinkTarget(c.text), c.web);
    EXPECT_EQ(mailLinkTarget(c.text), c.mail);
}

INSTANTIATE_TEST_SUITE_P(
    CatalogueTexts, LinkTargetTest,
    ::testing::Values(LinkCase{"www.example.com", "http://www.example.com", ""},
                      LinkCase{"  https://Example.com/products?id=3 ", "https://Example.com/products?id=3", ""},
                      LinkCase{"HTTP://example.com", "http://example.com", ""},
                      LinkCase{"example.com:8080/x", "http://example.com:8080/x", ""},
                      LinkCase{"-", "", ""}, LinkCase{"", "", ""},
                      LinkCase{"file:///etc/passwd", "", ""}, LinkCase{"javascript:alert(1)", "", ""},
                      LinkCase{"smb://server/share", "", ""}, LinkCase{"www.exa mple.com", "", ""},
                      LinkCase{"info@example.com", "", "mailto:info@example.com"},
                      LinkCase{"mailto:support@lights.co.uk", "", "mailto:support@lights.co.uk"},
                      LinkCase{"a@b.com?subject=x", "", ""}, LinkCase{"a@b.com,c@d.com", "", ""},
                      LinkCase{"no-at-sign.com", "http://no-at-sign.com", ""}, LinkCase{"a@localhost", "", ""}));

TEST(CatalogueTexts, ExportFailureNamesFileAndReason)
{
    // The reason follows on its own line; with no reason, the colon and the line break are left
    // out.
    EXPECT_EQ(exportFailedMessage("/tmp/x/list.CSV", "Permission denied"),
              "Cannot export to \"/tmp/x/list.CSV\":\nPermission denied");
    EXPECT_EQ(exportFailedMessage("a.CSV", ""), "Cannot export to \"a.CSV\"");
}

// The default catalogue lists DipSwitchOffset before UseDipSwitch, the user
// catalogue the other way round: values travel by name, calculated values
// are computed by the target table.
TEST(RecordClipboard, PastesByFieldNameAndSkipsCalculatedFields)
{
    // The source's field order differs from the target's at the dip switch fields, so copying by
    // position would swap those two values.
    RecordTable source(fixtureFields(DipSwitchOrder::OffsetFirst));
    source.setCalculator(fixtureCalculator(source));
    RecordTable target(fixtureFields(DipSwitchOrder::UseFirst));
    target.setCalculator(fixtureCalculator(target));

    source.append();
    source.setField(fixture::FixtureName, std::string("Spot 575"));
    source.setField(fixture::UseDipSwitch, true);
    source.setField(fixture::DipSwitchOffset, false);
    source.setField(fixture::BeamMax, 20.0);
    source.setField(fixture::Weight, 10.0);
    source.post();

    RecordClipboard clip;
    ASSERT_TRUE(clip.copy(source));
    // Calculated fields are not taken into the clipboard.
    EXPECT_EQ(clip.valueOf(fixture::MFMax), nullptr);
    EXPECT_EQ(clip.valueOf(fixture::WeightLbs), nullptr);

    target.append();
    clip.fill(target);
    target.post();
    EXPECT_EQ(std::get<std::string>(target.value(fixture::FixtureName)), "Spot 575");
    EXPECT_EQ(std::get<bool>(target.value(fixture::UseDipSwitch)), true);
    EXPECT_EQ(std::get<bool>(target.value(fixture::DipSwitchOffset)), false);
    // The target computes these itself from BeamMax 20 and Weight 10.
    EXPECT_NEAR(std::get<double>(target.value(fixture::MFMax)), 0.352653961, 1e-9);
    EXPECT_NEAR(std::get<double>(target.value(fixture::WeightLbs)), 22.0462262, 1e-7);

    RecordTable empty(fixtureFields(DipSwitchOrder::UseFirst));
    // Copying from a table with no current record fails and keeps the earlier copy.
    EXPECT_FALSE(clip.copy(empty)); // nothing to copy keeps what was kept
    EXPECT_FALSE(clip.empty());
}

} // namespace
