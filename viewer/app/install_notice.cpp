/*
 * Adds a hidden, red, word-wrapped label to the info panel and, when problems are told, fills it
 * with one line per problem below the panel's designed height, growing the panel to fit. The
 * designed height is taken once at construction, so redoing the layout on a language change never
 * stacks on an earlier growth.
 */
#include "viewer/app/install_notice.h"

#include <QPalette>

#include "base/line_breaks.h"
#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "qtshared/twips.h"

namespace quorvel::viewer::app {
namespace {

constexpr double kLeft = 120;  // twips, as far in as the panel's texts
constexpr double kGap = 60;

}  // namespace

InstallNotice::InstallNotice(QFrame& panel)
    : panel_(panel), label_(new QLabel(&panel)), designedHeight_(panel.height()) {
    label_->setObjectName("lblInstallNotice");
    label_->setFont(qtshared::DesignFont("Arial", 8.25, true));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 20, 20));
    label_->setPalette(palette);
    label_->hide();
}

// The problems are kept so that a later ShowLanguage can write them again in the new language.
bool InstallNotice::Tell(std::vector<InstallProblem> problems, Language language) {
    problems_ = std::move(problems);
    ShowLanguage(language);
    return !problems_.empty();
}

// Below the panel's last line; the panel grows by as much as the
// sentences take at its width.
void InstallNotice::ShowLanguage(Language language) {
    if (problems_.empty()) {
        label_->hide();
        return;
    }
    QStringList lines;
    for (const InstallProblem& problem : problems_) {
        lines << ToQString(ProblemText(problem, language));
    }
    label_->setText(ToQString(base::WithPathBreaks(ToUtf8(lines.join('\n')))));
    // Indented by kLeft on both sides.
    const int width = panel_.width() - 2 * Px(kLeft);
    const int height = label_->heightForWidth(width);
    label_->setGeometry(Px(kLeft), designedHeight_, width, height);
    // The panel grows by the label's height plus kGap of space below it.
    panel_.resize(panel_.width(), designedHeight_ + height + Px(kGap));
    label_->show();
}

}  // namespace quorvel::viewer::app
