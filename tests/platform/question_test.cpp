#include "platform/desktop_reporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace tolmar;

namespace {

QMessageBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

TEST(Question, ScriptedAnswersComeInOrderAndAnEmptyScriptClosesTheBox)
{
    RecordingReporter script;
    script.answer(Answer::Yes).answer(Answer::No).answer(Answer::Cancel);
    std::vector<Answer> got;
    auto ask = [&](QuestionKind kind) {
        script.askQuestion({"Видалити дані?", kind, MsgIcon::Question, QString()}, [&](Answer a) { got.push_back(a); });
    };
    ask(QuestionKind::YesNo);
    ask(QuestionKind::YesNo);
    ask(QuestionKind::YesNoCancel);
    ask(QuestionKind::YesNo);         // nothing left: closed, so No
    ask(QuestionKind::YesNoCancel);   // closed: Cancel
    EXPECT_EQ(got, (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel, Answer::No, Answer::Cancel}));
    ASSERT_EQ(script.requests.size(), 5u);
    EXPECT_EQ(script.requests[0].text, "Видалити дані?");
    EXPECT_EQ(script.requests[0].icon, MsgIcon::Question);
}

TEST(Question, TheBoxAnswersThroughItsCallbackWithoutWaiting)
{
    DesktopReporter desktop;
    std::optional<Answer> got;
    desktop.askQuestion({"Видалити все?", QuestionKind::YesNo, MsgIcon::Question, "Осцилограф"},
                [&](Answer a) { got = a; });
    EXPECT_FALSE(got);   // the call returned with the box still open
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Осцилограф");
    EXPECT_EQ(box->text(), "Видалити все?");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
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
    QTest::keyClick(box, Qt::Key_Return);   // Yes is the default button
    EXPECT_EQ(got, Answer::Yes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
