/*
 * Adds the shared rigging frame to a report. It sets landscape with narrow margins and adds the
 * list frame with the caller's heading and second line. It then puts a rule and the bold safety
 * sentence at the top of the page footer.
 */
#include "rigging/RiggingReportFrame.h"

#include "reports/ReportFrames.h"

namespace RiggingReportFrame {

namespace {
constexpr double RuleGap = ReportUnits::pt(3);
// 17 pt in all: the 3 pt gap below the rule plus 14 pt for the sentence. The footer label fills
// the space from RuleGap down to this height.
constexpr double NotesHeight = RuleGap + ReportUnits::pt(14);
} // namespace

void addFrame(ReportDefinition& report, const QString& heading, const QString& secondLine)
{
    report.setOrientation(PageOrientation::Landscape);
    report.setMargins(PageMargins::Narrow);
    ReportFrames::ListFrameOptions options;
    options.secondLine = secondLine;
    options.titleInFooter = false;
    options.notesHeight = NotesHeight;
    ReportFrames::addListFrame(report, heading, options);
    ReportBand* footer = report.band(BandKind::PageFooter);
    // A rule, then the safety sentence, then the common footer lines.
    footer->add(ReportElement::hLine(0, 0, report.contentWidth(), ReportUnits::pt(1), QColor(0, 0, 0)));
    footer->add(ReportElement::label(QRectF(0, RuleGap, report.contentWidth(), NotesHeight - RuleGap), SafetyText,
                                     ReportFont::arial(9).withBold(), Qt::AlignCenter, SafetyLabel));
}

} // namespace RiggingReportFrame
