// The strip of notices above the pages: posted, reworded, replaced by id,
// withdrawn, with the window growing and shrinking around its client area.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app_window_fixture.h"
#include "manager/app/notice_area.h"

namespace quorvel::manager::app::testing {
namespace {

// Each notice row is found by its id as an object name, and its "text" label and "action" button
// are found by fixed child names. Height is the central widget's height, which includes the notice
// strip.
class NoticeTest : public ManagerWindowTest {
  protected:
    NoticeArea& Notices() const { return window_->Notices(); }
    QWidget& Row(const char* id) const { return Control(id); }
    QString Text(const char* id) const {
        return ReadableText(*Row(id).findChild<QLabel*>(QStringLiteral("text")));
    }
    QPushButton& Action(const char* id) const {
        return *Row(id).findChild<QPushButton*>(QStringLiteral("action"));
    }
    int Height() const { return window_->centralWidget()->height(); }
};

// An Error notice whose two texts are long enough to wrap at the window's width. It has no
// command.
Notice Long(const char* id) {
    return {id,
            NoticeKind::Error,
            "config.ini beside the program could not be read: every area shows as switched off "
            "until its flag is stored again, and the next save follows what the window shows.",
            "config.ini neben dem Programm konnte nicht gelesen werden: jeder Bereich erscheint "
            "ausgeschaltet, bis sein Schalter wieder gespeichert ist.",
            std::nullopt,
            false};
}

TEST_F(NoticeTest, NoticesStackAboveTheClientAreaInTheWindowsLanguage) {
    WriteConfig({{"BY", "1"}});
    Open();
    // The strip stays hidden until something is posted.
    EXPECT_FALSE(Notices().isVisible());
    const QPoint clientAt = Client().pos();

    Notices().Post({"noticeOne", NoticeKind::Warning, "One line", "Eine Zeile", std::nullopt});
    Notices().Post(Long("noticeTwo"));
    EXPECT_TRUE(Notices().Shows("noticeOne"));
    EXPECT_TRUE(Row("noticeTwo").isVisible());
    EXPECT_EQ(Text("noticeOne"), "One line");
    // The long text wraps within the window's width; nothing is cut.
    QLabel* two = Row("noticeTwo").findChild<QLabel*>(QStringLiteral("text"));
    EXPECT_GE(two->height(), 2 * two->fontMetrics().height());
    EXPECT_LE(Row("noticeTwo").width(), Client().width());
    EXPECT_LT(Row("noticeOne").y(), Row("noticeTwo").y()) << "in the order posted";
    // The client area keeps its 515 x 415 size and moves down by the strip's height, so the
    // central widget measures 415 plus that height.
    EXPECT_EQ(Height(), 415 + Notices().height());
    EXPECT_EQ(Client().y(), clientAt.y() + Notices().height()) << "the pages move down whole";
    EXPECT_EQ(Client().size(), QSize(515, 415));

    // Notices already posted are reworded, and later posts appear in the language now set.
    window_->findChild<QAction*>("mnu_Lang_de")->trigger();
    EXPECT_EQ(Text("noticeOne"), "Eine Zeile");
    Notices().Post({"noticeThree", NoticeKind::Info, "Later", "Später", std::nullopt});
    EXPECT_EQ(Text("noticeThree"), QString::fromUtf8("Später"));

    Notices().Withdraw("noticeTwo");
    // Withdrawing an id that is already gone changes nothing.
    Notices().Withdraw("noticeTwo");  // once gone, nothing more happens
    EXPECT_FALSE(Notices().Shows("noticeTwo"));
    Notices().Withdraw("noticeOne");
    Notices().Withdraw("noticeThree");
    EXPECT_FALSE(Notices().isVisible());
    // When the last notice is withdrawn, the strip hides and the central widget is back to 415.
    EXPECT_EQ(Height(), 415);
}

TEST_F(NoticeTest, ANoticeOfTheSameIdIsReplacedInItsPlace) {
    WriteConfig({{"BY", "1"}});
    Open();
    Notices().Post({"noticeA", NoticeKind::Info, "first", "erste", std::nullopt});
    Notices().Post({"noticeB", NoticeKind::Info, "second", "zweite", std::nullopt});
    const int y = Row("noticeA").y();
    // The same id keeps its row and place; only its kind and texts change.
    Notices().Post({"noticeA", NoticeKind::Error, "first, again", "erste, wieder", std::nullopt});
    EXPECT_EQ(Text("noticeA"), "first, again");
    EXPECT_EQ(Row("noticeA").y(), y);
    // Two "text" labels in the whole window show that the repost added no row.
    EXPECT_EQ(window_->findChildren<QLabel*>(QStringLiteral("text")).size(), 2);
}

TEST_F(NoticeTest, TheCommandRunsOnAClickAndTheCloseButtonWithdraws) {
    WriteConfig({{"BY", "1"}, {"Language", "de"}});
    Open();
    int runs = 0;
    // The command's caption follows the stored language, German here, and a click runs the lambda
    // once without withdrawing the notice.
    Notices().Post({"noticeRun", NoticeKind::Warning, "Can't write", "Kann nicht schreiben",
                    NoticeAction{"Restart", "Neu starten", [&runs] { ++runs; }}, true});
    EXPECT_EQ(Action("noticeRun").text(), "Neu starten");
    QTest::mouseClick(&Action("noticeRun"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Notices().Shows("noticeRun"));

    // A notice without a command has no button.
    Notices().Post({"noticePlain", NoticeKind::Info, "plain", "schlicht", std::nullopt});
    // The plain notice shows neither a command button nor a dismiss button, while the dismiss
    // button of noticeRun withdraws only that notice.
    EXPECT_TRUE(Action("noticePlain").isHidden());
    EXPECT_TRUE(Row("noticePlain").findChild<QToolButton*>(QStringLiteral("dismiss"))->isHidden());

    QTest::mouseClick(Row("noticeRun").findChild<QToolButton*>(QStringLiteral("dismiss")),
                      Qt::LeftButton);
    EXPECT_FALSE(Notices().Shows("noticeRun"));
    EXPECT_TRUE(Notices().Shows("noticePlain"));
}

}  // namespace
}  // namespace quorvel::manager::app::testing
