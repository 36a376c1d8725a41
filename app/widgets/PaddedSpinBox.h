#pragma once

#include <QSpinBox>

// A spin box for whole numbers that shows its value padded with leading
// zeros to a fixed number of digits ("007") and takes at most a given number
// of typed characters; larger values are reached with the buttons. Only
// digits can be typed, and a typed value outside the range is brought to the
// nearest bound.
class PaddedSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit PaddedSpinBox(QWidget* parent = nullptr);

    // 0: no padding.
    void setPadWidth(int digits);
    int padWidth() const { return padWidth_; }
    // 0: no limit besides the range.
    void setTypedLength(int characters);
    int typedLength() const { return typedLength_; }

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    void showPadded();

    int padWidth_ = 0;
    int typedLength_ = 0;
};
