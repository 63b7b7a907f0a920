// No text of the window is cut: every visible label, button, menu title,
// menu item, tooltip, status field, panel title and legend piece has the
// room its text or picture needs, in German and English, at the smallest
// window the viewer allows, the designed one and a wide one, and at 96 and
// 144 dpi (Qt's scale 1.5, as Windows gives a program at 144 dpi).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <string>
#include <vector>

#include "qtshared/twips.h"
#include "viewer/app/map_canvas.h"
#include "viewer/app/tests/window_fixture.h"
#include "viewer/core/view/layout.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app::testing {
namespace {

std::string Name(const QObject& object) {
    return object.objectName().isEmpty() ? object.metaObject()->className()
                                         : object.objectName().toStdString();
}

// The widest line of text in font.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// What of the window is not where its text or picture can be seen whole;
// each a line naming the control.
class CutFinder {
  public:
    explicit CutFinder(QWidget& window) : window_(window) {}

    std::vector<std::string> Find() {
        for (QLabel* label : window_.findChildren<QLabel*>()) {
            if (Shown(*label)) {
                CheckLabel(*label);
            }
        }
        for (QAbstractButton* button : window_.findChildren<QAbstractButton*>()) {
            if (Shown(*button) && !button->text().isEmpty() &&
                button->sizeHint().width() > button->width()) {
                Cut(*button, button->text(), button->sizeHint().width(), button->width());
            }
        }
        for (QLineEdit* edit : window_.findChildren<QLineEdit*>()) {
            const int room = edit->contentsRect().width() - 8;  // the frame's and text's margins
            const int needs = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
            if (Shown(*edit) && needs > room) {
                Cut(*edit, edit->placeholderText(), needs, room);
            }
        }
        CheckLegendPiecesApart();
        CheckMenus();
        CheckToolTips();
        return cuts_;
    }

  private:
    bool Shown(const QWidget& widget) const { return widget.isVisibleTo(&window_); }

    void Cut(const QObject& control, const QString& text, int needs, int room) {
        cuts_.push_back(Name(control) + " \"" + text.toStdString() + "\" needs " +
                        std::to_string(needs) + " px, has " + std::to_string(room));
    }

    // The rectangle in the window's coordinates that every ancestor shows.
    QRect VisibleRect(const QWidget& widget) const {
        QRect visible(widget.mapTo(&window_, QPoint(0, 0)), widget.size());
        for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &window_;
             up = up->parentWidget()) {
            visible &= QRect(up->mapTo(&window_, QPoint(0, 0)), up->size());
        }
        return visible;
    }

    void CheckLabel(const QLabel& label) {
        if (!label.pixmap().isNull()) {
            // The bottom bar is wider than any window on purpose.
            if (label.objectName() != "MenuLeiste") {
                CheckPicture(label);
            }
            return;
        }
        const QString text = label.text();
        if (text.isEmpty()) {
            return;
        }
        const QRect room = label.contentsRect();
        if (label.wordWrap()) {
            if (label.heightForWidth(room.width()) > room.height()) {
                Cut(label, text, label.heightForWidth(room.width()), room.height());
            }
            return;
        }
        const QFontMetrics metrics = label.fontMetrics();
        const QSize needs(WidestLine(metrics, text),
                          metrics.height() * static_cast<int>(text.count('\n') + 1));
        // Where the text stands in the label, then what of that the label's
        // containers show.
        const QRect textRect = QStyle::alignedRect(Qt::LeftToRight, label.alignment(), needs, room)
                                   .translated(label.mapTo(&window_, QPoint(0, 0)));
        const QRect shown = textRect & VisibleRect(label);
        if (needs.width() > room.width() || shown.width() < textRect.width()) {
            Cut(label, text, needs.width(), std::min(room.width(), shown.width()));
        }
        if (needs.height() > room.height() + 2 || shown.height() < textRect.height() - 2) {
            Cut(label, text + " (height)", needs.height(), shown.height());
        }
    }

    // A picture (a legend piece) shows whole, within the map's view.
    void CheckPicture(const QLabel& label) {
        const QRect picture(label.mapTo(&window_, QPoint(0, 0)),
                            label.pixmap().deviceIndependentSize().toSize());
        QRect room = VisibleRect(label);
        if (label.objectName().startsWith("Img_Legend")) {
            const auto* view = window_.findChild<QWidget*>("Picture1");
            room &= QRect(view->mapTo(&window_, QPoint(0, 0)), view->size());
        }
        if ((room & picture) != picture) {
            cuts_.push_back(Name(label) + " picture " + std::to_string(picture.width()) + "x" +
                            std::to_string(picture.height()) + " shows " +
                            std::to_string((room & picture).width()) + "x" +
                            std::to_string((room & picture).height()));
        }
    }

    // The markers' key and the strip don't cover each other.
    void CheckLegendPiecesApart() {
        const auto* key = window_.findChild<QLabel*>("Img_Legend");
        const auto* strip = window_.findChild<QLabel*>("Img_Legend2");
        if (Shown(*key) && Shown(*strip) && key->geometry().intersects(strip->geometry())) {
            cuts_.push_back("Img_Legend and Img_Legend2 overlap");
        }
    }

    // The menu bar shows every title (none moved to its overflow button);
    // each menu is no wider than the screen, so that it shows its items
    // whole.
    void CheckMenus() {
        QMenuBar* bar = window_.findChild<QMenuBar*>();
        for (QAction* title : bar->actions()) {
            const QRect at = bar->actionGeometry(title);
            if (title->isVisible() && (at.isEmpty() || at.right() >= bar->width())) {
                Cut(*title, title->text(), at.right(), bar->width());
            }
        }
        const int screen = window_.screen()->availableGeometry().width();
        for (QMenu* menu : window_.findChildren<QMenu*>()) {
            if (menu->sizeHint().width() > screen) {
                Cut(*menu, menu->title(), menu->sizeHint().width(), screen);
            }
        }
    }

    // A tooltip shows its lines unwrapped: none wider than the screen.
    void CheckToolTips() {
        const int screen = window_.screen()->availableGeometry().width();
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            const int needs = WidestLine(widget->fontMetrics(), widget->toolTip());
            if (Shown(*widget) && needs > screen) {
                Cut(*widget, widget->toolTip(), needs, screen);
            }
        }
    }

    QWidget& window_;
    std::vector<std::string> cuts_;
};

class TextRoomTest : public WindowFixture {
  protected:
    // Every layer, the rings, the scale bar and the legend on, the info
    // panel shown and a place's panel open on the longest airport name.
    void StartWithAllShown(const char* language) {
        folder.Exec(
            "INSERT INTO Airfields VALUES ('Frankfurt am Main International Airport', 'EDDF', 11, "
            "'50,0333', '8,5706');"
            "INSERT INTO Staedte VALUES ('Frankfurt am Main', 17, '50,11', '8,68');");
        folder.WriteConfig(std::string("[Sprache]\nLanguage=") + language +
                           "\nHideStartUpBox=1\nRangeRings=1\nScaleBar=1\n\n"
                           "[Daten]\nSchluessel=RJ0937\n\n[Ansicht]\nShowGrid=1\nShowTerrain=1\n"
                           "ShowWater=1\nShowAirfields=1\nShowObjects=1\nShowCities=1\n");
        Start();
        Trigger("mnu_legend");
        Trigger("mnu_Info");
    }

    void OpenPlacePanel() {
        for (const Marker& marker : window->State().MarkerPool.Markers()) {
            if (marker.Source.Kind == MarkerKind::Airfield && marker.Visible) {
                QTest::mouseClick(window->Canvas(), Qt::LeftButton, {},
                                  QPoint(Px(marker.Left) + 5, Px(marker.Top) + 5));
                break;
            }
        }
        EXPECT_TRUE(Child("PicPlace")->isVisible());
    }
};

TEST_F(TextRoomTest, NoTextIsCutAtThisRunsScale) {
    for (const char* language : {"Deutsch", "English"}) {
        StartWithAllShown(language);
        // 300 x 250: the smallest window the viewer allows.
        for (const QSize size :
             {QSize(300, 250), QSize(600, 800), QSize(693, 700), QSize(1400, 1000)}) {
            window->resize(size);
            QTest::qWait(0);
            window->Canvas()->update();
            OpenPlacePanel();
            // The info panel is shown once, for a cycle of Timer3.
            Child("PicInfo")->show();
            for (const std::string& cut : CutFinder(*window).Find()) {
                ADD_FAILURE() << language << " " << window->width() << "x" << window->height()
                              << " at scale " << window->devicePixelRatio() << ": " << cut;
            }
        }
        window.reset();
    }
}

// The same walk with Qt's scale at 1.5, which only a new process can set.
TEST_F(TextRoomTest, NoTextIsCutAt144Dpi) {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "1.5");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=TextRoomTest.NoTextIsCutAtThisRunsScale"});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The smallest window still shows the map, the status line and the legend.
TEST_F(TextRoomTest, TheWindowIsNeverSmallerThanTheMapStatusLineAndLegendNeed) {
    StartWithAllShown("Deutsch");
    window->resize(300, 250);
    QTest::qWait(0);
    EXPECT_EQ(window->frameGeometry().size(),
              PxRect(0, 0, kSmallestWindowWidth, kSmallestWindowHeight).size());
    EXPECT_GE(Child("Picture1")->height(), 300) << "the map keeps most of the window";
}

}  // namespace
}  // namespace quorvel::viewer::app::testing
