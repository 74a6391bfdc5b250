// The corrigé window: the test's questions, each with its verdict, choices and worked solution.
#include "windows/corrige.h"

#include "kit/fit.h"
#include "kit/frames.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

TCorrige::TCorrige(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Corrigé"));
    setFrame(this, Frame::Dialog);
    setWindowModality(Qt::ApplicationModal);
    // Room for a line of the question box, its scroll bar and margins; at 120 dots per inch the
    // window still fits a 640 x 480 screen with its frame.
    setFixedSize(424, 347);

    // clang-format off
    Texte = place<QTextEdit>(this, {8, 8, 408, 298}, {}, fit::quizFont());
    OK = place<GlyphButton>(this, {175, 314, 73, 25}, QStringLiteral("&OK"), fit::quizFont());
    // clang-format on

    // Read only, with a caret that the arrows move line by line, as a screen reader follows it.
    Texte->setReadOnly(true);
    Texte->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texte->setAccessibleName(QStringLiteral("Questions et corrigés"));
    Texte->installEventFilter(this);
    OK->setGlyph(QStringLiteral(":/art/coche.png"), QStringLiteral(":/art/coche-grise.png"));
    OK->setAutoDefault(true);
    OK->setDefault(true);
    setAccessibleName(windowTitle());
    chainTabOrder({Texte, OK});

    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    scaleToTextHeight(this, systemTextHeight(), Scaled::Window);
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    Texte->setFocus(Qt::OtherFocusReason);
}

void TCorrige::setContent(const QString &note, const QList<CorrigeBlock> &blocks)
{
    Texte->clear();
    QTextCursor c(Texte->document());
    QTextCharFormat plain;
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    bool first = true;
    const auto line = [&](const QString &text, const QTextCharFormat &format) {
        if (!first)
            c.insertBlock();
        first = false;
        c.setCharFormat(format);
        c.insertText(text);
    };
    if (!note.isEmpty()) {
        line(note, plain);
        line(QString(), plain);
    }
    for (int i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            line(QString(), plain);
        line(blocks[i].heading, heading);
        for (const QString &l : blocks[i].lines)
            line(l, plain);
    }
    Texte->moveCursor(QTextCursor::Start);
}

QString TCorrige::wholeText() const
{
    return Texte->toPlainText();
}

bool TCorrige::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Texte && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        // Home and End go to the first and the last question, as in a document read through.
        case Qt::Key_Home:
            Texte->moveCursor(QTextCursor::Start);
            return true;
        case Qt::Key_End:
            Texte->moveCursor(QTextCursor::End);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
