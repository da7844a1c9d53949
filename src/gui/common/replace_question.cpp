/*
 * Puts a yes-or-no question in a modal box and hands it to the core's replacing rule as a
 * callback, so that the rule decides whether the user is asked and this code supplies only the
 * wording and the parent window.
 */
#include "replace_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "database_star_file.h"
#include "failure_box.h"
#include "stars/replacing.h"
#include "stars/star_file_texts.h"

bool AnswerIsYes(QWidget* parent, const std::string& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), QString::fromStdString(question),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Compares the button itself, as buttons added by text have no standard value for exec() to
    // return; closing the box counts as "Nein" through the escape button.
    return box.clickedButton() == yes;
}

bool MayReplaceAfterAsking(QWidget* parent, const std::string& fileName,
                           const std::string& readFile) {
    return MayReplace(
        fileName, readFile,
        [&](const HeldContents& held) {
            return AnswerIsYes(parent, ReplacingOtherFileQuestionText(fileName, held));
        },
        DatabaseStarFile());
}
