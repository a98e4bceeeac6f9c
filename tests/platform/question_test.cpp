/*
 * Checks DesktopReporter::askQuestion, which shows a question box and returns at once; the answer
 * arrives later through the callback, once per box. Closing the box or pressing Escape answers No
 * for a YesNo question and Cancel for YesNoCancel. Return chooses Yes, the default. An empty title
 * falls back to the application name. Each case flushes deferred deletes so openBox does not find
 * an earlier case's box.
 */
#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace tolmar;

namespace {

// Returns the first visible QMessageBox among the top-level widgets, or nullptr; the tests keep at
// most one open at a time.
QMessageBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// Closing a question box, by its close button or Escape, answers No, or Cancel where the
// box offers it; a box without a title takes the program's name.
TEST(Question, ClosingTheBoxAnswersNoOrCancelWhereOffered)
{
    QCoreApplication::setApplicationName("Tolmar");
    struct Case {
        QuestionKind kind;
        bool escape; // else the close button
        QMessageBox::StandardButtons buttons;
        Answer answer;
    };
    const Case cases[] = {
        {QuestionKind::YesNo, false, QMessageBox::Yes | QMessageBox::No, Answer::No},
        {QuestionKind::YesNo, true, QMessageBox::Yes | QMessageBox::No, Answer::No},
        {QuestionKind::YesNoCancel, false, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Answer::Cancel},
        {QuestionKind::YesNoCancel, true, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Answer::Cancel},
    };
    DesktopReporter desktop;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << (c.escape ? " escape" : " close"));
        std::vector<Answer> got;
        desktop.askQuestion({"Видалити дані?", c.kind, MsgIcon::Question, QString()},
                            [&](Answer a) { got.push_back(a); });
        QMessageBox* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Tolmar");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        if (c.escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        // Exactly one answer per box: closing must not also report a button.
        EXPECT_EQ(got, std::vector<Answer>{c.answer}); // once
        // No event loop is running, so the answered box's deferred deletion is delivered here;
        // after it no box should be left open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(openBox(), nullptr);
    }
}

TEST(Question, TheBoxAnswersThroughItsCallbackWithoutWaiting)
{
    DesktopReporter desktop;
    std::optional<Answer> got;
    desktop.askQuestion({"Видалити все?", QuestionKind::YesNo, MsgIcon::Question, "Осцилограф"},
                [&](Answer a) { got = a; });
    // got is still empty because askQuestion does not block until the user answers.
    EXPECT_FALSE(got);   // the call returned with the box still open
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Осцилограф");
    EXPECT_EQ(box->text(), "Видалити все?");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Clicking No answers at once through the callback, with no event loop needed.
    box->button(QMessageBox::No)->click();
    EXPECT_EQ(got, Answer::No);

    got.reset();
    desktop.askQuestion({"Зберегти?", QuestionKind::YesNoCancel, MsgIcon::Question, QString()}, [&](Answer a) { got = a; });
    box = openBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(got, Answer::Cancel);

    got.reset();
    desktop.askQuestion({"Видалити?", QuestionKind::YesNo, MsgIcon::Question, QString()}, [&](Answer a) { got = a; });
    box = openBox();
    ASSERT_NE(box, nullptr);
    // Return presses the default button, so a YesNo question answers Yes.
    QTest::keyClick(box, Qt::Key_Return);   // Yes is the default button
    EXPECT_EQ(got, Answer::Yes);
    // Deletes the last box so no open box is left for later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
