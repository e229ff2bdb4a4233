// Message boxes and the message line (see message.h). One dialog class serves the three kinds of
// box: OK (Draw_Message), Ja/Nein (Answer_is_Yes) and no buttons (Show_Message).
#include "platform/orvowin/message.h"

#include "platform/text/dostext.h"
#include "platform/orvowin/script.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Collects a title, lines and a symbol in one process-wide state and turns them into a dialog or,
// when no window can be shown, into text on standard output. The filling functions change only
// that state; the box functions read it when called and do not clear it, so one set of lines can
// serve several boxes until Init_Message. The modal boxes live on the stack of their function,
// while the wait box lives on the heap from Show_Message to Quit_Message. PrintMessage uses none
// of this state and writes to a replaceable sink.
enum Kind { KindOk, KindYesNo, KindWait };

// Set_Message_Symbol checks its argument against SymbolInfo and SymbolError, so the values between
// them must stay contiguous.
enum Symbol { SymbolNone = 0, SymbolInfo = 1, SymbolWarning = 2, SymbolQuestion = 3,
              SymbolWait = 4, SymbolError = 5 };

struct MessageState {
    QString title;
    QStringList lines;
    int symbol = SymbolNone;
};

MessageState &state()
{
    static MessageState s;
    return s;
}

QString boxTitle()
{
    return state().title.isEmpty() ? QStringLiteral("Meldung") : state().title;
}

class MessageBox : public QDialog {
public:
    MessageBox(Kind kind, int defaultAnswer) : kind_(kind)
    {
        setObjectName(QStringLiteral("kvtMessageBox"));
        setWindowTitle(boxTitle());
        setModal(kind != KindWait);
        auto *outer = new QVBoxLayout(this);
        auto *row = new QHBoxLayout;
        symbol_ = new QLabel(this);
        symbol_->setObjectName(QStringLiteral("kvtMessageSymbol"));
        row->addWidget(symbol_, 0, Qt::AlignTop);
        text_ = new QLabel(this);
        text_->setObjectName(QStringLiteral("kvtMessageText"));
        text_->setTextFormat(Qt::PlainText);
        // Exactly 20 lines still use the plain label; 21 get the scroll area. A wait box keeps the
        // plain label whatever its length.
        if (kind != KindWait && state().lines.size() > messageScrollLines) {
            // A long list (the rows a reader skipped) scrolls inside a box that fits the screen;
            // its lines can be selected and copied.
            text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            auto *scroll = new QScrollArea(this);
            scroll->setObjectName(QStringLiteral("kvtMessageScroll"));
            scroll->setWidget(text_);
            scroll->setWidgetResizable(true);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Set here although refresh() sets it again: the size hint below measures this text.
            text_->setText(state().lines.join(QLatin1Char('\n')));
            const QFontMetrics fm(text_->font());
            const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const QRect screen = QGuiApplication::primaryScreen()
                                     ? QGuiApplication::primaryScreen()->availableGeometry()
                                     : QRect(0, 0, 1280, 1024);
            // Room for the text, the scroll bar and 8 pixels, but at most four fifths of the
            // screen: 1024 pixels on a screen 1280 wide.
            const int width = std::min(text_->sizeHint().width() + bar + 8, screen.width() * 4 / 5);
            scroll->setMinimumSize(width, fm.lineSpacing() * messageScrollLines);
            row->addWidget(scroll, 1);
        } else {
            row->addWidget(text_, 1);
        }
        outer->addLayout(row);
        if (kind == KindOk) {
            auto *ok = addButton(QStringLiteral("OK"), QStringLiteral("kvtMessageOk"), 1);
            ok->setDefault(true);
        } else if (kind == KindYesNo) {
            auto *yes = addButton(QStringLiteral("Ja"), QStringLiteral("kvtMessageYes"), 1);
            auto *no = addButton(QStringLiteral("Nein"), QStringLiteral("kvtMessageNo"), 0);
            (defaultAnswer ? yes : no)->setDefault(true);
            (defaultAnswer ? yes : no)->setFocus();
        }
        // Null for a wait box, because addButton creates the row with the first button.
        if (buttons_)
            outer->addLayout(buttons_);
        // Comes last because it ends in adjustSize(), which needs the finished layouts.
        refresh();
    }

    // Takes title, lines and symbol of the current state.
    void refresh()
    {
        setWindowTitle(boxTitle());
        text_->setText(state().lines.join(QLatin1Char('\n')));
        QStyle::StandardPixmap pm;
        bool icon = true;
        int symbol = state().symbol;
        // Changes only the local copy, so a later Draw_Message on the same state still shows no
        // symbol.
        if (symbol == SymbolNone && kind_ == KindYesNo)
            symbol = SymbolQuestion;
        switch (symbol) {
        case SymbolInfo:
        case SymbolWait: pm = QStyle::SP_MessageBoxInformation; break;
        case SymbolWarning: pm = QStyle::SP_MessageBoxWarning; break;
        case SymbolQuestion: pm = QStyle::SP_MessageBoxQuestion; break;
        case SymbolError: pm = QStyle::SP_MessageBoxCritical; break;
        default: icon = false; pm = QStyle::SP_MessageBoxInformation; break;
        }
        if (icon) {
            int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            symbol_->setPixmap(style()->standardIcon(pm, nullptr, this).pixmap(size, size));
            symbol_->show();
        } else {
            symbol_->clear();
            symbol_->hide();
        }
        adjustSize();
    }

protected:
    // QDialog calls this for Escape and for a close request, and ignores the close if the dialog
    // is still visible afterwards. Doing nothing therefore keeps a wait box open; Quit_Message
    // gets past this by calling hide().
    void reject() override
    {
        // Escape and the close box: OK for a message, no for a question; a wait box stays.
        if (kind_ == KindOk)
            done(1);
        else if (kind_ == KindYesNo)
            done(0);
    }

private:
    QPushButton *addButton(const QString &text, const QString &name, int answer)
    {
        if (!buttons_) {
            buttons_ = new QHBoxLayout;
            buttons_->addStretch(1);
        }
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, answer]() { done(answer); });
        buttons_->addWidget(b);
        return b;
    }

    Kind kind_;
    QLabel *symbol_ = nullptr;
    QLabel *text_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;
};

// The QPointer becomes null when the box is destroyed elsewhere, so Show_Message then builds a new
// one instead of using a dangling pointer.
QPointer<MessageBox> &waitBox()
{
    static QPointer<MessageBox> box;
    return box;
}

// Read each time a box is about to be shown. Quit_Message does not look at it, so a wait box
// opened before the switch can still be closed.
bool messagesOnConsole = false;

// A window can be shown: a QApplication exists and this is its thread.
bool canShowWindow()
{
    // The cast yields null without an application, which stops the test before thread() is called
    // on a null instance.
    return !messagesOnConsole && qobject_cast<QApplication *>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The box on standard output when there is no window to show it in.
void printBox(const char *tail)
{
    std::string out = "[" + boxTitle().toStdString() + "]\n";
    for (const QString &l : state().lines)
        out += l.toStdString() + "\n";
    if (tail)
        out += tail;
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

std::function<void(const QString &)> &printSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}

} // namespace

void Init_Message(void)
{
    state() = MessageState();
}

void Fill_Message(const char *line)
{
    state().lines << fromDosText(line);
}

void Fill_Message_Utf8(const char *line)
{
    state().lines << QString::fromUtf8(line ? line : "");
}

void Set_Message_Title(const char *title)
{
    state().title = fromDosText(title);
}

void Set_Message_Symbol(int symbol, int a, int b, int c)
{
    (void)a;
    (void)b;
    (void)c;
    // Values outside 1 to 5, such as 6 or -1, become SymbolNone.
    state().symbol = symbol >= SymbolInfo && symbol <= SymbolError ? symbol : SymbolNone;
}

int Draw_Message(void)
{
    if (!canShowWindow()) {
        printBox(nullptr);
        int answer = 1;
        kvt::takeScriptedAnswer(nullptr, &answer);
        return answer;
    }
    MessageBox box(KindOk, 1);
    return kvt::execModal(&box, 1, "Draw_Message");
}

int Answer_is_Yes(int defaultAnswer)
{
    int fallback = defaultAnswer ? 1 : 0;
    if (!canShowWindow()) {
        // Names the default, and is written before the script is asked, so a scripted answer may
        // differ from it.
        printBox(fallback ? "(Ja/Nein: Ja)\n" : "(Ja/Nein: Nein)\n");
        int answer = fallback;
        kvt::takeScriptedAnswer(nullptr, &answer);
        return answer ? 1 : 0;
    }
    MessageBox box(KindYesNo, fallback);
    return kvt::execModal(&box, fallback, "Answer_is_Yes") ? 1 : 0;
}

int Show_Message(void)
{
    if (!canShowWindow()) {
        printBox(nullptr);
        return 0;
    }
    MessageBox *box = waitBox();
    if (!box) {
        box = new MessageBox(KindWait, 0);
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        // Set before show(), since changing window flags hides a window that is already visible.
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        waitBox() = box;
    } else {
        box->refresh();
    }
    box->show();
    box->raise();
    // Paint it now: the caller goes on computing on this thread and processes no events. The
    // window system maps the window first (a short round trip; at most 300 ms are waited).
    QElapsedTimer clock;
    clock.start();
    do {
        // User input stays queued, so no click can run other program code inside this call. The
        // time limit ends the loop even if the window is never exposed.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    } while (!(box->windowHandle() && box->windowHandle()->isExposed()) && clock.elapsed() < 300);
    // repaint() paints at once, whereas update() would only queue an event.
    box->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return 1;
}

void Quit_Message(void)
{
    if (MessageBox *box = waitBox()) {
        // Cleared first, so that shownMessageBox() already returns null while the box is being
        // hidden and deleted.
        waitBox() = nullptr;
        box->hide();
        delete box;
    }
}

void PrintMessage(const char *format, ...)
{
    if (!format)
        return;
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    // Measuring uses up the copy, leaving ap for the real pass. For "Pos 12" n is 6: the buffer
    // gets 7 bytes for the closing zero and is then cut back to 6. An error or an empty result
    // leaves the text empty.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        text.resize(size_t(n) + 1);
        std::vsnprintf(&text[0], text.size(), format, ap);
        text.resize(size_t(n));
    }
    va_end(ap);
    // Converted after formatting, so strings passed for "%s" must be in the 8-bit code page too.
    QString shown = fromDosText(text.c_str());
    if (printSink()) {
        printSink()(shown);
    } else {
        std::string out = shown.toStdString() + "\n";
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
    }
}

namespace kvt {

void setPrintMessageSink(std::function<void(const QString &text)> sink)
{
    // The sink stays until it is replaced, so whatever it captures by reference must live that
    // long.
    printSink() = std::move(sink);
}

void setMessagesOnConsole(bool on)
{
    messagesOnConsole = on;
}

QString messageText(QWidget *box)
{
    if (!box)
        return QString();
    // The search goes through all levels of children, so it also finds the label inside the scroll
    // area.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("kvtMessageText")))
        return label->text();
    return QString();
}

QWidget *shownMessageBox()
{
    return waitBox();
}

} // namespace kvt
