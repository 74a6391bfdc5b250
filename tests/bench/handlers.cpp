// Answer-latency benchmark, in process over the shipped content: times the "Début du test"
// handler and each OK handler over whole tests of every chapter, as a pupil takes them, and the
// corrigé's window from the press of its button to the window up, and prints their medians and
// the resident memory after the session.
#include "app/orvane.h"
#include "kit/fonts.h"
#include "kit/setup.h"
#include "programfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * 4 / 1024;
}

template <class F> double timed(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    setUpProgram();
    // With the corrigé on, as a pupil who asks for it has the program.
    Orvane program(true);
    QCoreApplication::processEvents();
    QTest::mouseClick(program.AboutBox.OKButton, Qt::LeftButton);
    Tform1 &m = program.menu();
    TForm2 &q = program.Form2;
    RadioButton *subjects[] = {m.RadioButton1, m.RadioButton2, m.RadioButton3, m.RadioButton4};
    QList<double> start, ok, corrige;
    for (RadioButton *subject : subjects) {
        for (int chapter = 0; chapter < 10; ++chapter) {
            clickRadio(subject);
            clickItem(m.ListBox1, chapter);
            start << timed([&] { m.BitBtn1->click(); });
            for (int n = 0; n < 10; ++n) {
                q.RadioButton1->click();
                ok << timed([&] { q.BitBtn4->click(); });
            }
            // From the press to the corrigé's window shown, its event loop running.
            QElapsedTimer pressed;
            QTimer::singleShot(0, [&] {
                corrige << double(pressed.nsecsElapsed()) / 1e6;
                if (QWidget *window = QApplication::activeModalWidget())
                    window->close();
            });
            pressed.start();
            q.BitBtn5->click();
            q.BitBtn1->click(); // Menu, after the result
        }
    }
    std::printf("| \"Début du test\" handler (median of %lld) | %.2f ms |\n", start.size(), median(start));
    std::printf("| OK handler (median of %lld) | %.2f ms |\n", ok.size(), median(ok));
    std::printf("| corrigé window, press to shown (median of %lld) | %.2f ms |\n", corrige.size(), median(corrige));
    std::printf("| resident memory after %lld tests | %.1f MB |\n", start.size(), residentMB());
    return 0;
}
