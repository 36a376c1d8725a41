/*
 * Displays an integer spin box value zero-padded and screens typed text: validate admits only
 * ASCII digits within the typed length, valueFromText and fixup clamp a typed number into the
 * range, and showPadded rewrites the field when editing ends, so "7" becomes "007" at pad width 3.
 */
#include "widgets/PaddedSpinBox.h"

#include <QLineEdit>

#include <algorithm>

PaddedSpinBox::PaddedSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // After typing, the box shows the value padded again.
    connect(this, &QAbstractSpinBox::editingFinished, this, &PaddedSpinBox::showPadded);
}

void PaddedSpinBox::setPadWidth(int digits)
{
    padWidth_ = digits;
    showPadded();
}

void PaddedSpinBox::setTypedLength(int characters)
{
    typedLength_ = characters;
}

QString PaddedSpinBox::textFromValue(int value) const
{
    // Negated as qint64 so the smallest int has a positive magnitude; -5 at width 3 reads "-005",
    // and 1234 is not cut.
    const QString digits = QString::number(value < 0 ? -static_cast<qint64>(value) : value);
    const QString padded = digits.rightJustified(padWidth_, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + padded : padded;
}

int PaddedSpinBox::valueFromText(const QString& text) const
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return value();
    return static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()));
}

QValidator::State PaddedSpinBox::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // Empty is Intermediate so the field can be cleared while typing.
    if (input.isEmpty())
        return QValidator::Intermediate;
    for (const QChar c : input) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return QValidator::Invalid;
    }
    // The shown value may be longer than what can be typed (reached with the
    // buttons); anything else typed is held to the typed length.
    if (typedLength_ > 0 && input.size() > typedLength_ && input != textFromValue(value()))
        return QValidator::Invalid;
    bool ok = false;
    const qlonglong v = input.toLongLong(&ok);
    if (!ok)
        return QValidator::Invalid;
    // A number out of range stays Intermediate, so "1" can be typed on the way to "15" with a
    // minimum of 10.
    if (v < minimum() || v > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void PaddedSpinBox::fixup(QString& input) const
{
    bool ok = false;
    const qlonglong v = input.toLongLong(&ok);
    if (ok)
        input = textFromValue(static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum())));
}

void PaddedSpinBox::showPadded()
{
    const QString text = textFromValue(value());
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}
