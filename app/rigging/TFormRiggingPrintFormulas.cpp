/*
 * Builds the whole formulas report in the constructor: a portrait, narrow-margin page with one
 * detail band that holds a centred title and the source line below it. The context argument is not
 * used.
 */
#include "rigging/TFormRiggingPrintFormulas.h"

namespace {
const QString SourceLine =
    QStringLiteral("Formulas: statics of a two-leg bridle (the equilibrium of forces at the bridle point)");
} // namespace

TFormRiggingPrintFormulas::TFormRiggingPrintFormulas(AppContext&) : report_(Title)
{
    using ReportUnits::pt;
    report_.setOrientation(PageOrientation::Portrait);
    report_.setMargins(PageMargins::Narrow);
    const double w = report_.contentWidth();
    ReportBand& detail = report_.addBand(BandKind::Detail, pt(70));
    detail.add(ReportElement::label(QRectF(0, 0, w, pt(30)), Title,
                                    ReportFont::arial(20).withBold().withColor(reportNavy()), Qt::AlignCenter,
                                    QStringLiteral("QRLabelTitle")));
    detail.add(ReportElement::label(QRectF(0, pt(40), w, pt(18)), SourceLine, ReportFont::arial(11),
                                    Qt::AlignCenter, QStringLiteral("QRLabelSource")));
}
