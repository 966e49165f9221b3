/*
 * Builds a Qt dialog from a parsed template. BuildDialog settles the font first, because the base
 * units measured from it scale the box and every control from dialog units to pixels. It then
 * makes one widget per template item, places it and sets its visibility. The widgets are children
 * of the dialog, which deletes them, and button clicks go out through the caller's onCommand.
 */
#include "platform/dialog/DialogBuilder.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/core/CommandIds.h"
#include "platform/core/Styles.h"
#include "platform/resource/DialogTemplate.h"
#include "platform/resource/QtImages.h"

namespace platform::dialog {

DialogBaseUnits BaseUnitsFor(const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = metrics.horizontalAdvance(letters);
    // There are 52 letters, so width / 26 is twice the average and (n + 1) / 2 rounds it. A width
    // of 390 gives 15, then 8, for an average of 7.5.
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    // Adding half the divisor rounds to nearest: 50 units at a base of 7 give 352 / 4 = 88. The
    // vertical line does the same with eighths.
    const auto toX = [&](int v) { return (v * units.x + 2) / 4; };
    const auto toY = [&](int v) { return (v * units.y + 4) / 8; };
    return QRect(toX(x), toY(y), toX(cx), toY(cy));
}

QFont TemplateFont(const res::DialogTemplate& dialogTemplate)
{
    QFont font;
    // Without a font in the template, the application's default family and size stay; a point size
    // of 0 or less also keeps the default size.
    if (dialogTemplate.font) {
        font.setFamily(QString::fromStdString(dialogTemplate.font->faceName));
        if (dialogTemplate.font->pointSize > 0)
            font.setPointSize(dialogTemplate.font->pointSize);
    }
    // Qt picks the closest family the system has when the named one is missing.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace {

constexpr std::uint32_t kStaticKindMask = 0x1F;
constexpr std::uint32_t kButtonKindMask = 0x0F;

QString WithoutPrefixes(const std::string& text)
{
    // '&' marks a mnemonic in a static text; "&&" stands for one '&'.
    QString shown;
    const QString source = QString::fromStdString(text);
    for (int i = 0; i < source.size(); ++i) {
        if (source[i] == QLatin1Char('&')) {
            if (i + 1 < source.size() && source[i + 1] == QLatin1Char('&'))
                shown += QLatin1Char('&');
            // Steps onto the character after the '&' and copies it unless it is the second of a
            // pair, already written above. "A && &B" becomes "A & B", and a lone '&' at the end is
            // dropped.
            ++i;
            if (i < source.size() && source[i] != QLatin1Char('&'))
                shown += source[i];
            continue;
        }
        shown += source[i];
    }
    return shown;
}

QWidget* MakeControl(QDialog& dialog, const res::DialogItem& item, const std::function<void(int)>& onCommand)
{
    // A class given by name gets 0 and so ends up as the plain text label at the bottom.
    const std::uint16_t kind = item.windowClass.IsOrdinal() ? *item.windowClass.ordinal : 0;
    if (kind == res::kControlClassStatic) {
        auto* label = new QLabel(&dialog);
        if ((item.style & kStaticKindMask) == SS_ICON) {
            if (item.title.IsOrdinal()) {
                // If the icon cannot be loaded, the label stays empty but still takes its place.
                const QIcon icon = res::LoadIcon(*item.title.ordinal);
                if (!icon.isNull())
                    label->setPixmap(icon.pixmap(32, 32));
            }
        } else {
            label->setText((item.style & SS_NOPREFIX) ? QString::fromStdString(item.title.text)
                                                      : WithoutPrefixes(item.title.text));
            // Left to itself, QLabel guesses the format and could read text with tags as rich
            // text.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return label;
    }
    if (kind == res::kControlClassButton) {
        // The '&' stays in the text, since QPushButton handles mnemonics itself.
        auto* button = new QPushButton(QString::fromStdString(item.title.text), &dialog);
        const bool isDefault = (item.style & kButtonKindMask) == BS_DEFPUSHBUTTON;
        button->setDefault(isDefault);
        // Buttons in a QDialog are auto-default unless told otherwise, and would then take over
        // Enter when focused.
        button->setAutoDefault(isDefault);
        // 0xFFFF is -1 in the template's 16-bit id field.
        const int id = item.id == 0xFFFF ? IDC_STATIC : item.id;
        // The callback and id are captured by value because both locals are gone by the time of a
        // click.
        QObject::connect(button, &QPushButton::clicked, &dialog, [onCommand, id] { onCommand(id); });
        return button;
    }
    // A control kind the box has no use for shows as its text.
    return new QLabel(QString::fromStdString(item.title.text), &dialog);
}

}  // namespace

void BuildDialog(QDialog& dialog, const res::DialogTemplate& dialogTemplate, const std::function<void(int)>& onCommand)
{
    const QFont font = TemplateFont(dialogTemplate);
    dialog.setFont(font);
    dialog.setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    const DialogBaseUnits units = BaseUnitsFor(font);
    const QRect box = DialogUnitsToPixels(units, dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx,
                                          dialogTemplate.cy);
    // Only the size is applied; the template's x and y do not move the dialog here.
    dialog.setFixedSize(box.size());
    for (const res::DialogItem& item : dialogTemplate.items) {
        QWidget* control = MakeControl(dialog, item, onCommand);
        control->setObjectName(QStringLiteral("control%1").arg(item.id == 0xFFFF ? -1 : int(item.id)));
        control->setGeometry(DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy));
        control->setVisible((item.style & WS_VISIBLE) != 0);
    }
}

}  // namespace platform::dialog
