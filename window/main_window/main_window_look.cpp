// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own look: font, palette, style and focus frame.
#include "window/main_window/main_window_look.h"

#include "window/main_window/main_window_layout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <string_view>

namespace pondrix {

namespace {

const QString KNOWN_STYLE = QStringLiteral("Fusion");

// Width of the focus frame drawn round the focused control, outside its border.
constexpr int FOCUS_FRAME_WIDTH = 2;

// The window's family, or the nearest sans-serif family installed, in order of preference.
const QStringList& WindowFamilies()
{
    static const QStringList families = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    return families;
}

// The first of the families that is installed, looked up once. Matching a font whose first
// family is missing falls through the system's substitution rules for every size and weight
// asked for; naming an installed family lets each variant go straight to its face. Where none
// is installed, the whole list stays and the toolkit finds the nearest sans-serif itself.
const QStringList& ResolvedFamilies()
{
    static const QStringList resolved = [] {
        for (const QString& family : WindowFamilies()) {
            if (QFontDatabase::hasFamily(family))
                return QStringList{family};
        }
        return WindowFamilies();
    }();
    return resolved;
}

struct PaletteRow {
    QPalette::ColorRole role;
    QColor normal;  // active and inactive
    QColor disabled;
};

// The window's colours: pale green behind labels and frames, white entries, light grey button
// faces, black text, navy selection and focus, grey text when greyed out.
// A link's caption: dark blue, eight times as dark as the window's pale green.
const QColor LINK_INK(0, 0, 170);

const PaletteRow WINDOW_COLOURS[] = {
    {QPalette::Window, QColor(192, 220, 192), QColor(192, 220, 192)},
    {QPalette::WindowText, QColor(0, 0, 0), QColor(128, 128, 128)},
    {QPalette::Base, QColor(255, 255, 255), QColor(240, 240, 240)},
    {QPalette::AlternateBase, QColor(245, 245, 245), QColor(245, 245, 245)},
    {QPalette::Text, QColor(0, 0, 0), QColor(128, 128, 128)},
    {QPalette::PlaceholderText, QColor(128, 128, 128), QColor(160, 160, 160)},
    {QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::ButtonText, QColor(0, 0, 0), QColor(128, 128, 128)},
    {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
    {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
    {QPalette::Dark, QColor(159, 159, 159), QColor(159, 159, 159)},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(118, 118, 118)},
    {QPalette::Highlight, QColor(0, 0, 128), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Link, QColor(0, 0, 255), QColor(128, 128, 255)},
    {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 128, 255)},
    {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
    {QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0)},
};

// The known style, with the focus frame drawn as a solid ring in the highlight colour: the
// thin outlines styles draw by themselves are hard to see on the green background.
class TWindowStyle : public QProxyStyle {
public:
    TWindowStyle() : QProxyStyle(QStyleFactory::create(KNOWN_STYLE)) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FOCUS_FRAME_WIDTH;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_FocusFrame) {
            painter->fillRect(option->rect, option->palette.color(QPalette::Active, QPalette::Highlight));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The control a focus frame goes round: an editable box's inner entry stands for the box.
QWidget* FramedControl(QWidget* focused)
{
    QWidget* parent = focused->parentWidget();
    if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
        return parent;
    return focused;
}

void FollowFocus(QWidget& window, QStyle* style)
{
    auto* frame = new QFocusFrame(&window);
    frame->setStyle(style);
    // The frame lives inside the window, so the window outlives this connection.
    QObject::connect(qApp, &QApplication::focusChanged, frame, [&window, frame](QWidget*, QWidget* now) {
        if (now && now->window() == &window)
            frame->setWidget(FramedControl(now));
        else if (now)
            frame->setWidget(nullptr);
    });
    if (QWidget* focused = window.focusWidget())
        frame->setWidget(FramedControl(focused));
}

// A font that counts as set in every property: nothing an application-wide font says fills
// in a property left at its default.
QFont Fixed(QFont font)
{
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Glyph buttons draw their glyph and caption side by side, centred together, with the
// spacing the button names in its GLYPH_SPACING property.
constexpr const char* GLYPH_SPACING = "glyphSpacing";

class TGlyphButtonStyle : public QProxyStyle {
public:
    TGlyphButtonStyle() : QProxyStyle(NewWindowStyle()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const QVariant spacing = widget ? widget->property(GLYPH_SPACING) : QVariant();
        if (element != CE_PushButtonLabel || !button || button->icon.isNull() || !spacing.isValid()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool enabled = button->state & State_Enabled;
        int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
            textFlags |= Qt::TextHideMnemonic;
        const QPixmap glyph = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(),
                                                  enabled ? QIcon::Normal : QIcon::Disabled);
        const QSize glyphSize = button->iconSize;
        const int textWidth = button->fontMetrics.boundingRect(button->rect, textFlags, button->text).width();
        QRect area = button->rect;
        if (button->state & (State_On | State_Sunken))
            area.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                           proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
        const int left = area.x() + (area.width() - (glyphSize.width() + spacing.toInt() + textWidth)) / 2;
        const QRect glyphRect(QPoint(left, area.center().y() - glyphSize.height() / 2 + 1), glyphSize);
        const QRect textRect(left + glyphSize.width() + spacing.toInt(), area.y(), textWidth, area.height());
        proxy()->drawItemPixmap(painter, glyphRect, Qt::AlignCenter, glyph);
        proxy()->drawItemText(painter, textRect, textFlags, button->palette, enabled, button->text,
                              QPalette::ButtonText);
    }
};

}  // namespace

QFont WindowFont()
{
    // A new font starts as the application's, which a desktop may have made light, italic,
    // wide or spaced out: each of those is put back to plain.
    QFont font;
    font.setStyleName(QString());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setStretch(QFont::Unstretched);
    font.setCapitalization(QFont::MixedCase);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setKerning(true);
    font.setFamilies(ResolvedFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FONT_PIXELS);
    return font;
}

QFont ControlFont(FontStyle style)
{
    QFont font = WindowFont();
    switch (style) {
    case FontStyle::Regular:
        break;
    case FontStyle::Bold:
        font.setBold(true);
        break;
    case FontStyle::ResultBold:
        font.setBold(true);
        font.setPixelSize(RESULT_FONT_PIXELS);
        break;
    case FontStyle::UnitBold:
        font.setBold(true);
        font.setPixelSize(UNIT_FONT_PIXELS);
        break;
    }
    return font;
}

QFont DesignedFont(FontStyle style) { return Fixed(ControlFont(style)); }

QFont DesignedWindowFont() { return Fixed(WindowFont()); }

void ShowAsLink(QPushButton& button)
{
    button.setFlat(true);
    button.setCursor(Qt::PointingHandCursor);
    QFont font = button.font();
    font.setUnderline(true);
    button.setFont(font);
    QPalette colours = button.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::ButtonText, LINK_INK);
    button.setPalette(colours);
}

QPalette WindowPalette()
{
    QPalette colours;
    for (const PaletteRow& row : WINDOW_COLOURS) {
        colours.setColor(QPalette::Active, row.role, row.normal);
        colours.setColor(QPalette::Inactive, row.role, row.normal);
        colours.setColor(QPalette::Disabled, row.role, row.disabled);
    }
    return colours;
}

QStyle* NewWindowStyle() { return new TWindowStyle; }

QStyle* NewGlyphButtonStyle() { return new TGlyphButtonStyle; }

void SetGlyphSpacing(QPushButton* button, int pixels) { button->setProperty(GLYPH_SPACING, pixels); }

void ApplyWindowLook(QWidget& window)
{
    QStyle* style = NewWindowStyle();
    style->setParent(&window);
    // A drop-down list is made when first opened; make it now so that it takes the style too.
    for (QComboBox* box : window.findChildren<QComboBox*>())
        box->view();
    window.setStyle(style);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->testAttribute(Qt::WA_SetStyle))
            control->setStyle(style);
    }
    // Desktop themes set an application font and palette after the window is built, and some
    // give kinds of control (labels, list views, scroll bars) their own. The window and each
    // control of the layout got their designed fonts as they were made (DesignedFont); a font
    // or palette set in every property is passed on whole to the parts a control is made of,
    // whatever their kind. A drop-down list is a window of its own and gets the window's font
    // and colours itself.
    window.setPalette(WindowPalette());
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        QWidget* list = box->view()->window();
        list->setFont(Fixed(WindowFont()));
        list->setPalette(WindowPalette());
    }
    window.setAutoFillBackground(true);
    FollowFocus(window, style);
}

}  // namespace pondrix
