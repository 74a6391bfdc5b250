// The program-wide state shared by the windows: chosen subject and chapter, the test in progress.
#pragma once

#include <QString>

#include <array>

struct ProgramState {
    qint16 matiere = 0;      // subject code of the chosen subject; 0 = none
    QString titresujet;      // title of the chosen chapter
    qint16 codequestion = 0; // code of the question on display; 0 = no test chosen
    qint16 decalage = 0;     // line offset of the question to show next; 95 once the tenth is shown
    qint16 numquestion = 0;  // number of the question on display, 1 to 10
    qint16 score = 0;        // right answers so far in this test
    qint16 testfini = 0;     // 1 while the result of a finished test is on display
    qint16 accueilfini = 0;  // 1 once the welcome window has been acknowledged
    QString imagedefaut;     // digit of the default picture drawn for the question being shown

    // The corrigé, when turned on (orvane --corrige, or corrige=true in orvane.conf): offered at
    // the result, from the choices checked during the test, which are kept in memory only.
    bool corrige = false;
    std::array<qint8, 10> reponses{}; // the choice checked at each question (1 to 4), 0 for none
};
