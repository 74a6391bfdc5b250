// The program's modal message box: a question or a notice, answered by one of its buttons.
#include "kit/messagebox.h"

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/frames.h"
#include "kit/screenreader.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>

namespace {

MessageAnswerer &answerer()
{
    static MessageAnswerer a;
    return a;
}

QPointer<QWidget> &owner()
{
    static QPointer<QWidget> window;
    return window;
}

// The dialog itself: icon, text, a centred row of 77 x 27 buttons.
class MessageDialog : public QDialog
{
  public:
    MessageDialog(QWidget *owner, const QString &text, MessageKind kind, MessageButtons buttons, const QString &caption)
        : QDialog(owner)
    {
        setWindowTitle(caption.isEmpty() ? messageTitle(kind) : caption);
        setFrame(this, Frame::Dialog);
        // Laid out for a text height of 16 pixels, and scaled with the screen's text size, as the
        // system's own boxes are.
        const int textHeight = systemTextHeight();
        const auto px = [textHeight](int length) { return scaledToTextHeight(length, textHeight); };
        setFont(classicFont(Face::MSSansSerif, px(11), Bold));
        const QStyle::StandardPixmap pixmap = kind == MessageKind::Error         ? QStyle::SP_MessageBoxCritical
                                              : kind == MessageKind::Information ? QStyle::SP_MessageBoxInformation
                                                                                 : QStyle::SP_MessageBoxQuestion;
        // The system's icons stay 32 x 32 whatever the text size, as Windows 3.1's do.
        const int margin = px(10), iconSide = 32;
        QLabel *icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(pixmap).pixmap(iconSide, iconSide));
        icon->setGeometry(margin, margin, iconSide, iconSide);
        icon->setAccessibleName(messageTitle(kind));

        // Said with the box, in its description (messageBox); told so before the text is set,
        // since setting it tells a screen reader of the label.
        m_text = new QLabel(this);
        toldWithWindow(m_text);
        m_text->setTextFormat(Qt::PlainText);
        m_text->setText(text);
        m_text->setWordWrap(true);
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        const QFontMetrics fm(font());
        const int oneLine = fm.horizontalAdvance(text);
        const int textWidth = std::min(oneLine + 2, half);
        const int linesHeight = m_text->heightForWidth(textWidth);
        m_text->setGeometry(margin + iconSide + px(16), margin + std::max(0, (iconSide - linesHeight) / 2), textWidth,
                            linesHeight);

        if (buttons == MessageButtons::YesNo) {
            m_buttons << makeButton(QStringLiteral("&Oui"), QStringLiteral(":/art/coche.png"),
                                    QStringLiteral(":/art/coche-grise.png"), mrYes)
                      << makeButton(QStringLiteral("&Non"), QStringLiteral(":/art/sens-interdit.png"),
                                    QStringLiteral(":/art/sens-interdit-gris.png"), mrNo);
            m_escape = mrNo;
        } else {
            m_buttons << makeButton(QStringLiteral("&OK"), QStringLiteral(":/art/coche.png"),
                                    QStringLiteral(":/art/coche-grise.png"), mrOk);
            m_escape = mrOk;
        }
        m_buttons.first()->setDefault(true);

        const int buttonWidth = px(77), buttonHeight = px(27), gap = px(8);
        const int count = int(m_buttons.size());
        const int rowWidth = count * buttonWidth + (count - 1) * gap;
        const int contentBottom = std::max(margin + iconSide, m_text->geometry().bottom() + 1);
        const int width = std::max({px(150), m_text->geometry().right() + 1 + margin, rowWidth + 2 * margin});
        const int top = contentBottom + margin;
        int x = (width - rowWidth) / 2;
        for (QPushButton *b : m_buttons) {
            b->setGeometry(x, top, buttonWidth, buttonHeight);
            x += buttonWidth + gap;
        }
        setFixedSize(width, std::max(px(55), top + buttonHeight + margin));
        move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
        m_buttons.first()->setFocus(Qt::OtherFocusReason);
    }

  protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            done(m_escape);
            return;
        }
        // A button's underlined letter presses it without Alt too, as in a Windows dialog.
        if (event->modifiers() == Qt::NoModifier) {
            for (QPushButton *b : std::as_const(m_buttons)) {
                if (QKeySequence::mnemonic(b->text())[0].key() == event->key()) {
                    b->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(event);
    }
    // The box's own Close command or Alt+F4.
    void reject() override { done(mrClosed); }

  private:
    QPushButton *makeButton(const QString &caption, const QString &glyph, const QString &greyed, int result)
    {
        auto *b = new GlyphButton(this);
        b->setCaption(caption);
        b->setGlyph(glyph, greyed, GlyphButton::Placement::Together);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    }

    QLabel *m_text = nullptr;
    QList<QPushButton *> m_buttons;
    int m_escape = mrOk;
};

} // namespace

QString messageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("Erreur");
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmation");
    }
    return {};
}

void setMessageOwner(QWidget *window)
{
    owner() = window;
}

QWidget *messageOwner()
{
    return owner();
}

void setMessageAnswerer(MessageAnswerer a)
{
    answerer() = std::move(a);
}

int messageBox(const QString &text, MessageKind kind, MessageButtons buttons, const QString &caption)
{
    if (answerer())
        return answerer()(text, kind, buttons, caption);

    // Every other window of the program is blocked while the box is open (application-modal),
    // without changing its look; the focus comes back to the control that opened the box.
    // Owned by the window that asks, so that it stays above it, a window that covers the screen
    // included: the window the program has just given the focus to (shown over another), which
    // the window manager may not have activated yet.
    QWidget *over = owner();
    QPointer<QWidget> focus = over ? over->focusWidget() : QApplication::focusWidget();
    if (!over)
        over = focus ? focus->window() : QApplication::activeWindow();
    int result = mrClosed;
    {
        MessageDialog dialog(over, text, kind, buttons, caption);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAccessibleName(dialog.windowTitle());
        // A box captioned with the program title says its kind as well, as its icon shows it.
        const QString kindTitle = messageTitle(kind);
        dialog.setAccessibleDescription(
            dialog.windowTitle() == kindTitle ? text : QStringLiteral("%1 : %2").arg(kindTitle, text));
        result = dialog.exec();
    }
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    return result;
}
