// FitCaptions: smaller fonts for captions wider than their controls.
#include "transfer/fit_captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>

namespace FitCaptions {
namespace {

void Fit(QWidget* w, const QString& text, int room)
{
    if (text.isEmpty() || room <= 0) return;
    QFont font = w->font();
    while (QFontMetrics(font).horizontalAdvance(text) > room) {
        if (font.pixelSize() > 6)
            font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 5)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
    }
    if (font != w->font()) w->setFont(font);
}

}  // namespace

void Apply(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label that wraps its lines needs room for its longest word.
            QString text = label->text();
            if (label->wordWrap()) {
                text.clear();
                for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
                    if (QFontMetrics(label->font()).horizontalAdvance(word) >
                        QFontMetrics(label->font()).horizontalAdvance(text))
                        text = word;
            }
            Fit(label, text, label->width() - 2 * label->margin());
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            const int box = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
                            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
            Fit(check, check->text(), check->width() - box);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Fit(button, button->text(), button->width() - 8);
        }
    }
}

}  // namespace FitCaptions
