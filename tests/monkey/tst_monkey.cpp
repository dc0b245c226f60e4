// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk over the main window: clicks, picks, keystrokes, typed texts and pastes
// (one of them a megabyte). Every press of Add, Undo and Reset is replayed on a CalcState of
// our own with the texts the window held at the press; after every step the window must
// still answer and show the totals that state gives.
//   tst_monkey [-seed N] [-actions N] [Qt Test options]
#include "../window/private_state.h"
#include "core/calc_state.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/session.h"
#include "window/base/message_box.h"
#include "window/help/help_viewer.h"
#include "window/main_window/cspin_edit.h"
#include "window/main_window/main_window.h"
#include "window/main_window/main_window_layout.h"
#include "window/shell/app_shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pondrix;

quint32 g_seed = 20240607;
int g_actions = 3000;

constexpr qsizetype MEGABYTE = 1 << 20;

// Fields the monkey types into. The result fields are left alone: what a user types there
// is not a total.
constexpr std::array<std::string_view, 12> TYPED_FIELDS{FORM.materialBox,
                                                        FORM.densityEntry,
                                                        OBJECT_PANEL.typeBox,
                                                        OBJECT_PANEL.rows[0].entry,
                                                        OBJECT_PANEL.rows[1].entry,
                                                        OBJECT_PANEL.rows[2].entry,
                                                        OBJECT_PANEL.quantity,
                                                        APERTURE_PANEL.typeBox,
                                                        APERTURE_PANEL.rows[0].entry,
                                                        APERTURE_PANEL.rows[1].entry,
                                                        APERTURE_PANEL.rows[2].entry,
                                                        APERTURE_PANEL.quantity};
constexpr std::array<std::string_view, 7> ENTRIES{
    FORM.densityEntry,           OBJECT_PANEL.rows[0].entry,   OBJECT_PANEL.rows[1].entry,
    OBJECT_PANEL.rows[2].entry,  APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].entry,
    APERTURE_PANEL.rows[2].entry};
constexpr std::array<std::string_view, 3> TYPE_BOXES{FORM.materialBox, OBJECT_PANEL.typeBox, APERTURE_PANEL.typeBox};
constexpr std::array<std::string_view, 4> STATE_BUTTONS{OBJECT_PANEL.addButton, APERTURE_PANEL.addButton,
                                                        FORM.undoButton, FORM.resetButton};

const QStringList TEXTS{
    "0",
    "1",
    "12.5",
    "0,25",
    "7874",
    "-3",
    "+4",
    "1e3",
    "1E-5",
    "$FF",
    "0x1A",
    "X10",
    " 42",
    "42 ",
    "",
    ".",
    ",",
    "-",
    "1.2.3",
    "1,2",
    "abc",
    "Iron ( Fe )",
    "Other",
    "Parallelepiped",
    "Pipe",
    "Part of sphere",
    "Truncated cone",
    "Prism2",
    "2147483647",
    "2147483648",
    "99999999999999999999",
    "3.4028235e38",
    "1e39",
    "1e-50",
    "nan",
    "inf",
    QString::fromUtf8("\u0663\u0664"),
    QString::fromUtf8("\uff11\uff12"),
    "\t5",
    "5000",
    QString(300, QLatin1Char('9')),
};

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

const std::vector<Key> KEYS{
    {Qt::Key_0, {}},
    {Qt::Key_1, {}},
    {Qt::Key_5, {}},
    {Qt::Key_9, {}},
    {Qt::Key_Period, {}},
    {Qt::Key_Comma, {}},
    {Qt::Key_Minus, {}},
    {Qt::Key_Plus, {}},
    {Qt::Key_E, {}},
    {Qt::Key_X, {}},
    {Qt::Key_Dollar, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, {}},
    {Qt::Key_Return, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
};

// The offscreen platform warns whenever a list pops up; those lines would bury the walk's own.
QtMessageHandler g_testLog = nullptr;

void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testLog(type, context, message);
}

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <typename T = QWidget>
T* Control(const QWidget& form, std::string_view name)
{
    T* control = form.findChild<T*>(ToQString(name));
    if (!control)
        qFatal("no control %.*s", int(name.size()), name.data());
    return control;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameFields(const CalcFields& x, const CalcFields& y)
{
    const auto sameDims = [](const Dimensions& p, const Dimensions& q) {
        return SameBits(p.a, q.a) && SameBits(p.b, q.b) && SameBits(p.c, q.c);
    };
    return SameBits(x.density, y.density) && SameBits(x.volume, y.volume) && SameBits(x.weight, y.weight) &&
           sameDims(x.object, y.object) && sameDims(x.aperture, y.aperture) &&
           SameBits(x.objectQuantity, y.objectQuantity) && SameBits(x.apertureQuantity, y.apertureQuantity) &&
           SameBits(x.undoWeight, y.undoWeight) && SameBits(x.undoVolume, y.undoVolume);
}

QString Describe(const CalcFields& f)
{
    return QStringLiteral("{density %1 volume %2 weight %3 object %4 %5 %6 x%7 aperture %8 %9 %10 x%11 undo %12 %13}")
        .arg(f.density)
        .arg(f.volume)
        .arg(f.weight)
        .arg(f.object.a)
        .arg(f.object.b)
        .arg(f.object.c)
        .arg(f.objectQuantity)
        .arg(f.aperture.a)
        .arg(f.aperture.b)
        .arg(f.aperture.c)
        .arg(f.apertureQuantity)
        .arg(f.undoVolume)
        .arg(f.undoWeight);
}

// The calculation as the window should hold it: replays every press of a state button on its
// own session, with the texts read from the window at the press.
class TMirror {
public:
    TMirror(TForm1& form, QStringList& errors)
        : form_(form), errors_(errors), model_(form.Work().CurrentSession().DecimalSeparator())
    {
        for (std::string_view name : STATE_BUTTONS) {
            auto* button = Find<QPushButton>(name);
            // Replayed at the press, before the window's handler runs on the release; the
            // walk always releases where it pressed, so every press becomes a click.
            QObject::connect(button, &QPushButton::pressed, button, [this, name] { Replay(name); });
            QObject::connect(button, &QPushButton::clicked, button, [this] { ++clicks_; });
        }
        auto* material = Find<QComboBox>(FORM.materialBox);
        QObject::connect(material, &QComboBox::editTextChanged, material, [this](const QString& text) {
            const std::string shown = model_.ChooseMaterial(Utf8(text)).density;
            if (Find<QLineEdit>(FORM.densityEntry)->text() != QString::fromStdString(shown))
                problems << QStringLiteral("density entry shows %1, not %2")
                                .arg(Find<QLineEdit>(FORM.densityEntry)->text(), QString::fromStdString(shown));
        });
    }

    // Empty when the window agrees with the mirror; otherwise what differs.
    QString Disagreement() const
    {
        if (!problems.isEmpty())
            return problems.join(QLatin1Char('\n'));
        const CalcFields& replayed = model_.State().Fields();
        if (!SameFields(form_.Work().CurrentSession().State().Fields(), replayed))
            return QStringLiteral("the window holds %1, the replay %2")
                .arg(Describe(form_.Work().CurrentSession().State().Fields()), Describe(replayed));
        const QString volumeText = QString::fromStdString(model_.View().volume);
        const QString weightText = QString::fromStdString(model_.View().weight);
        if (Find<QLineEdit>(FORM.volumeField)->text() != volumeText)
            return QStringLiteral("volume shows '%1', expected '%2'")
                .arg(Find<QLineEdit>(FORM.volumeField)->text(), volumeText);
        if (Find<QLineEdit>(FORM.weightField)->text() != weightText)
            return QStringLiteral("weight shows '%1', expected '%2'")
                .arg(Find<QLineEdit>(FORM.weightField)->text(), weightText);
        if (clicks_ != adds + undos + resets)
            return QStringLiteral("%1 presses but %2 clicks").arg(adds + undos + resets).arg(clicks_);
        for (qsizetype i = 0; i < std::max(errors_.size(), expectedErrors_.size()); ++i) {
            const QString shown = errors_.value(i, QStringLiteral("(none)"));
            const QString expected = expectedErrors_.value(i, QStringLiteral("(none)"));
            if (shown != expected)
                return QStringLiteral("error %1 shows '%2', expected '%3'")
                    .arg(i)
                    .arg(shown.left(200), expected.left(200));
        }
        return {};
    }

    int adds = 0;
    int failedAdds = 0;
    int undos = 0;
    int resets = 0;
    QStringList problems;

private:
    template <typename T = QWidget>
    T* Find(std::string_view name) const
    {
        return Control<T>(form_, name);
    }

    std::string Text(std::string_view name) const
    {
        QWidget* control = Find(name);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return Utf8(combo->currentText());
        return Utf8(qobject_cast<QLineEdit*>(control)->text());
    }

    SolidTexts Panel(std::string_view type, std::string_view a, std::string_view b, std::string_view c,
                     std::string_view quantity) const
    {
        return {Text(type), Text(a), Text(b), Text(c), Find<TCSpinEdit>(quantity)->value()};
    }

    void Replay(std::string_view button)
    {
        if (button == FORM.resetButton) {
            model_.Reset();
            ++resets;
            return;
        }
        if (button == FORM.undoButton) {
            model_.Undo();
            ++undos;
            return;
        }
        ++adds;
        const SessionView& view =
            button == OBJECT_PANEL.addButton
                ? model_.AddObject(Text(FORM.densityEntry),
                                   Panel(OBJECT_PANEL.typeBox, OBJECT_PANEL.rows[0].entry, OBJECT_PANEL.rows[1].entry,
                                         OBJECT_PANEL.rows[2].entry, OBJECT_PANEL.quantity))
                : model_.AddAperture(
                      Text(FORM.densityEntry),
                      Panel(APERTURE_PANEL.typeBox, APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].entry,
                            APERTURE_PANEL.rows[2].entry, APERTURE_PANEL.quantity));
        if (!view.error.empty()) {
            ++failedAdds;
            expectedErrors_ << QString::fromStdString(view.error);
        }
    }

    TForm1& form_;
    QStringList& errors_;
    Session model_;
    int clicks_ = 0;
    QStringList expectedErrors_;
};

class TMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomWalkKeepsTotalsConsistent();

private:
    template <typename T = QWidget>
    T* Find(std::string_view name) const
    {
        return Control<T>(*form_, name);
    }

    int Below(int bound) { return static_cast<int>(random_.bounded(static_cast<quint32>(bound))); }
    template <typename List>
    auto Pick(const List& list) -> decltype(list[0])
    {
        return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
    }
    QString RandomText();

    QString ClickAnyControl();
    QString ChooseItem();
    QString PressKeys();
    QString TypeText();
    QString Paste(const QString& text, std::string_view field);
    QString ClickStateButton();
    QString ClickHelp();
    QString ClickExit();
    bool Answers();

    QRandomGenerator random_;
    QStringList errors_;
    THelpViewerOwner help_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TMirror> mirror_;
};

// Qt measures some intervals in real time: a release soon after a combo box opened is
// ignored, a click soon after a double-click selects the line, letters typed in quick
// succession search a list together. How fast the walk runs would then steer it. With every
// such interval zero, a seed replays exactly the same walk.
void TakeTimeOutOfTheWalk()
{
    QApplication::setDoubleClickInterval(0);
    QApplication::setKeyboardInputInterval(0);
    QApplication::setCursorFlashTime(0);
    QApplication::setStartDragTime(0);
    for (const Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip,
                                      Qt::UI_FadeTooltip, Qt::UI_AnimateToolBox})
        QApplication::setEffectEnabled(effect, false);
}

void TMonkeyTest::init()
{
    TakeTimeOutOfTheWalk();
    g_testLog = qInstallMessageHandler(QuietPlatform);
    SetErrorSink([this](const QString& text, const QString&) { errors_ << text; });
    QApplication::setQuitOnLastWindowClosed(false);
    form_ = std::make_unique<TForm1>(help_);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    mirror_ = std::make_unique<TMirror>(*form_, errors_);
    random_.seed(g_seed);
    qInfo("monkey seed %u, %d actions (rerun with -seed %u -actions %d)", g_seed, g_actions, g_seed, g_actions);
}

void TMonkeyTest::cleanup()
{
    mirror_.reset();
    form_.reset();
    SetErrorSink({});
    qInstallMessageHandler(g_testLog);
}

QString TMonkeyTest::RandomText()
{
    static const QStringList PLAIN{"1", "2", "3", "20", "60", "100", "12.5", "0,25", "7874", "2700"};
    const int roll = Below(10);
    if (roll < 4)
        return Pick(PLAIN);
    if (roll < 8)
        return Pick(TEXTS);
    static const QString CHARS = QStringLiteral("0123456789.,-+eE $xXab");
    QString text;
    for (int i = Below(12); i > 0; --i)
        text += CHARS[Below(static_cast<int>(CHARS.size()))];
    return text;
}

// Anything in the window but Help and Exit, at a random point, clicked once or twice.
QString TMonkeyTest::ClickAnyControl()
{
    QList<QWidget*> targets;
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (control->isVisible() && name != ToQString(FORM.helpButton) && name != ToQString(FORM.exitButton))
            targets << control;
    }
    QWidget* target = targets[Below(static_cast<int>(targets.size()))];
    const QPoint at(Below(std::max(1, target->width())), Below(std::max(1, target->height())));
    const bool twice = Below(6) == 0;
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    if (twice) {
        // What a window system sends for the second click: the double-click, then a release.
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    }
    return QStringLiteral("%1 %2 (%3) at %4,%5")
        .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), target->objectName(),
             QLatin1String(target->metaObject()->className()))
        .arg(at.x())
        .arg(at.y());
}

// An item of a type box: set directly, or clicked in the box's open list.
QString TMonkeyTest::ChooseItem()
{
    std::string_view name = Pick(TYPE_BOXES);
    auto* box = Find<QComboBox>(name);
    const int index = Below(box->count());
    if (Below(3) > 0) {
        box->setCurrentIndex(index);
        return QStringLiteral("set %1 to item %2").arg(ToQString(name)).arg(index);
    }
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QModelIndex row = list->model()->index(index, box->modelColumn());
    list->scrollTo(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    return QStringLiteral("clicked item %2 in the list of %1").arg(ToQString(name)).arg(index);
}

QString TMonkeyTest::PressKeys()
{
    std::string_view name = Pick(TYPED_FIELDS);
    QWidget* field = Find(name);
    field->setFocus();
    QStringList pressed;
    for (int i = 1 + Below(8); i > 0; --i) {
        const Key& key = Pick(KEYS);
        QTest::keyClick(field, static_cast<Qt::Key>(key.key), key.modifiers);
        pressed << QKeySequence(QKeyCombination(key.modifiers, static_cast<Qt::Key>(key.key))).toString();
    }
    return QStringLiteral("keys %1 into %2").arg(pressed.join(QLatin1Char(' ')), ToQString(name));
}

QString TMonkeyTest::TypeText()
{
    std::string_view name = Pick(TYPED_FIELDS);
    const QString text = RandomText();
    QWidget* field = Find(name);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        // Keys beyond printable ASCII arrive as text, as an input method delivers them.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    return QStringLiteral("typed '%1' into %2").arg(text.left(40), ToQString(name));
}

// Through the clipboard and Ctrl+V, or straight into the entry as a drop would.
QString TMonkeyTest::Paste(const QString& text, std::string_view field)
{
    QWidget* target = Find(field);
    auto* entry = qobject_cast<QLineEdit*>(target);
    if (!entry)
        entry = target->findChild<QLineEdit*>();
    const bool viaClipboard = Below(3) > 0;
    target->setFocus();
    if (Below(2) == 0)
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (viaClipboard) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
        entry->insert(text);
    }
    return QStringLiteral("pasted %1 characters ('%2') into %3 %4")
        .arg(text.size())
        .arg(text.left(20), ToQString(field),
             viaClipboard ? QStringLiteral("with Ctrl+V") : QStringLiteral("by insert"));
}

QString TMonkeyTest::ClickStateButton()
{
    // Mostly adds, so that the totals move; undo and reset now and then.
    const int roll = Below(20);
    std::string_view name = STATE_BUTTONS[roll < 8 ? 0 : roll < 14 ? 1 : roll < 18 ? 2 : 3];
    QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
    return QStringLiteral("clicked %1").arg(ToQString(name));
}

// Help opens its viewer; the walk closes it and carries on in the main window.
QString TMonkeyTest::ClickHelp()
{
    QTest::mouseClick(Find<QPushButton>(FORM.helpButton), Qt::LeftButton);
    if (THelpViewer* viewer = help_.Viewer())
        viewer->close();
    form_->activateWindow();
    return QStringLiteral("clicked Help and closed the viewer");
}

// Exit closes the window; the walk opens it again, as a new start would show it.
QString TMonkeyTest::ClickExit()
{
    QTest::mouseClick(Find<QPushButton>(FORM.exitButton), Qt::LeftButton);
    if (form_->isVisible())
        mirror_->problems << QStringLiteral("Exit left the window open");
    form_->show();
    form_->activateWindow();
    return QStringLiteral("clicked Exit and showed the window again");
}

// The event loop still runs: a call queued to the window is delivered.
bool TMonkeyTest::Answers()
{
    bool answered = false;
    QMetaObject::invokeMethod(
        form_.get(), [&answered] { answered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&answered] { return answered; }, 5000);
}

void TMonkeyTest::randomWalkKeepsTotalsConsistent()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard check"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clipboard check"));

    const QString megabyte = [] {
        QString text(MEGABYTE, QLatin1Char('7'));
        for (qsizetype i = 97; i < text.size(); i += 97)
            text[i] = QLatin1Char(i % 2 ? ',' : ' ');
        return text;
    }();
    const int megabyteStep = g_actions / 3;

    // Every action and the state after it: two runs with one seed must give the same digest.
    QCryptographicHash walk(QCryptographicHash::Sha256);
    QStringList recent;
    for (int step = 0; step < g_actions; ++step) {
        QString action;
        if (step == megabyteStep) {
            // The megabyte goes into an entry, which keeps as much as it holds; the calculation
            // then reads that.
            std::string_view name = Pick(ENTRIES);
            action = Paste(megabyte, name);
            const auto* entry = Find<QLineEdit>(name);
            QCOMPARE(entry->text().size(), entry->maxLength());
            action += QStringLiteral(", then ") + ClickStateButton();
        } else {
            const int roll = Below(1000);
            if (roll < 200)
                action = ClickAnyControl();
            else if (roll < 280)
                action = ChooseItem();
            else if (roll < 530)
                action = PressKeys();
            else if (roll < 730)
                action = TypeText();
            else if (roll < 810)
                action = Paste(RandomText(), Pick(TYPED_FIELDS));
            else if (roll < 994)
                action = ClickStateButton();
            else if (roll < 997)
                action = ClickHelp();
            else
                action = ClickExit();
        }
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();

        recent << QStringLiteral("#%1 %2").arg(step).arg(action);
        walk.addData(
            QStringLiteral("%1 %2\n").arg(action, Describe(form_->Work().CurrentSession().State().Fields())).toUtf8());
        if (recent.size() > 12)
            recent.removeFirst();
        const QString context = recent.join(QLatin1Char('\n'));
        QVERIFY2(form_->isVisible(), qPrintable(context));
        QVERIFY2(Answers(), qPrintable(QStringLiteral("the window stopped answering after\n") + context));
        const QString disagreement = mirror_->Disagreement();
        QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement + QStringLiteral("\nafter\n") + context));
        if (step % 100 == 99)
            QVERIFY2(!form_->grab().isNull(), qPrintable(context));
    }
    qInfo("seed %u: adds %d (%d failed), undos %d, resets %d, errors shown %lld, walk %s", g_seed, mirror_->adds,
          mirror_->failedAdds, mirror_->undos, mirror_->resets, static_cast<long long>(errors_.size()),
          walk.result().toHex().left(16).constData());
    // A walk that never reached the calculation would prove nothing.
    QVERIFY(mirror_->adds > mirror_->failedAdds);
    QVERIFY(mirror_->failedAdds > 0);
    QVERIFY(mirror_->undos > 0 && mirror_->resets > 0);
}

// Takes "-seed N" and "-actions N" out of the arguments before Qt Test reads the rest.
void TakeOwnArguments(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool seed = std::strcmp(argv[i], "-seed") == 0 || std::strcmp(argv[i], "--seed") == 0;
        const bool actions = std::strcmp(argv[i], "-actions") == 0 || std::strcmp(argv[i], "--actions") == 0;
        if ((seed || actions) && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], nullptr, 10);
            if (seed)
                g_seed = static_cast<quint32>(value);
            else
                g_actions = static_cast<int>(value);
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    TakeOwnArguments(argc, argv);
    // Hash order, too, is the same from run to run.
    qputenv("QT_HASH_SEED", "0");
    const pondrix::testing::TPrivateStateFolder state;
    // Own materials are looked for in an empty folder, never in the real home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TAppShell app(argc, argv);
    QLocale::setDefault(QLocale::c());
    TMonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
