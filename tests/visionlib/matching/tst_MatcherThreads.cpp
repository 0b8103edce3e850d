/*
 * Runs a matcher's search loop on a second thread while the test thread keeps replacing the
 * template, and counts the answers that fit neither template. Each of the two cases pastes both
 * templates into one picture at known places, so a search has one right answer whichever template
 * it saw. The threads share the matcher and three atomics: teaching stops the worker, searches
 * counts its rounds and torn its wrong answers. The test thread clears teaching and joins the
 * worker before it reads torn.
 */
#include "EdgeFeatureMatcher.h"
#include "matcher/Pattern_Matching/PatternMatcher.h"

#include "TestWait.h"

#include "SyntheticScenes.h"
#include "TestRegistry.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace template_matching;

// The window teaches while the conveyor worker matches on its own thread:
// every search must see one whole template, the old or the new.
class TestMatcherThreads : public QObject
{
    Q_OBJECT
private slots:
    void patternMatcherTeachingDuringSearches()
    {
        const cv::Mat a = scenes::texturedTemplate({60, 40}, 71);
        const cv::Mat b = scenes::texturedTemplate({36, 56}, 72);
        const cv::Mat frame = scenes::frame({320, 200}, a, {{{80, 100}, 0}}, 73);
        b.copyTo(frame(cv::Rect(210, 70, 36, 56)));

        MatcherConfig config;
        config.minScore = 0.8;
        config.maxCount = 5;
        PatternMatcher matcher(config);
        QCOMPARE(matcher.setTemplate(a), 0);

        std::atomic<bool> teaching {true};
        std::atomic<int> searches {0};
        std::atomic<int> torn {0};
        std::thread worker([&] {
            // The second condition keeps the worker going for at least 20 searches even when
            // teaching ends before it has got far.
            while (teaching || searches < 20) {
                std::vector<MatchResult> results;
                const int count = matcher.match(frame, results);
                ++searches;
                // Also catches a negative code, and the continue keeps front() off an empty
                // vector.
                if (count != 1) {
                    ++torn;
                    continue;
                }
                // The width of the placement tells which template was used,
                // and it must sit where that template was pasted.
                const MatchResult &r = results.front();
                const double width = std::hypot(r.rt_x - r.lt_x, r.rt_y - r.lt_y);
                const bool isA = std::fabs(width - 60) < 1 && std::hypot(r.center_x - 80, r.center_y - 100) < 4;
                // The paste at (210, 70) with size 36 x 56 has its centre at (210 + 18, 70 + 28) =
                // (228, 98).
                const bool isB = std::fabs(width - 36) < 1 && std::hypot(r.center_x - 228, r.center_y - 98) < 4;
                if (!isA && !isB)
                    ++torn;
            }
        });
        for (int i = 0; i < 40; ++i) {
            // The first round sets b over the a already learned, so each round really changes the
            // template.
            QCOMPARE(matcher.setTemplate(i % 2 ? a : b), 0);
            config.minScore = i % 2 ? 0.8 : 0.81;
            matcher.setConfig(config);
        }
        teaching = false;
        worker.join();
        QCOMPARE(torn.load(), 0);
        QVERIFY(searches >= 20);
    }

    void edgeMatcherTeachingDuringSearches()
    {
        const cv::Mat a = scenes::texturedTemplate({70, 50}, 74);
        const cv::Mat b = scenes::texturedTemplate({40, 64}, 75);
        cv::Mat frame = scenes::frame({360, 220}, a, {{{90, 110}, 0}}, 76);
        b.copyTo(frame(cv::Rect(240, 80, 40, 64)));
        const QImage picture = scenes::toQImage(frame);

        EdgeFeatureMatcher matcher;
        QVERIFY(matcher.createTemplate(scenes::toQImage(a), 0.4f));
        const QImage qa = scenes::toQImage(a);
        const QImage qb = scenes::toQImage(b);

        std::atomic<bool> teaching {true};
        std::atomic<int> searches {0};
        std::atomic<int> torn {0};
        std::thread worker([&] {
            while (teaching || searches < 10) {
                const std::vector<EdgeMatch> found = matcher.match(picture, 0.7f, 1, 0.2f, 0.0f);
                ++searches;
                // An edge match is judged by position alone: b lies at (240 + 20, 80 + 32) = (260,
                // 112), about 170 pixels from a and far beyond the tolerance of 3.
                const bool whole = found.size() == 1
                        && (std::hypot(found[0].x - 90, found[0].y - 110) < 3
                            || std::hypot(found[0].x - 260, found[0].y - 112) < 3);
                if (!whole)
                    ++torn;
            }
        });
        for (int i = 0; i < 20; ++i) {
            QVERIFY(matcher.createTemplate(i % 2 ? qa : qb, 0.4f));
            matcher.setImagePath(QString::number(i));
        }
        teaching = false;
        worker.join();
        QCOMPARE(torn.load(), 0);
    }
};

VELTRANE_TEST(TestMatcherThreads)
#include "tst_MatcherThreads.moc"
