/*
 * Draws small scenes into an image and checks single pixels, or the box around the ink, against
 * positions worked out by hand. The drawing tests build objects or a painter callback, call
 * `draw`, and only then read `image`, which holds the latest frame. The screen is 1280 by 720
 * points with its origin at the bottom left, and a world unit is 72 of them here. Text measuring,
 * the choice of bake sizes and the cache are tested by return values or by a record of what was
 * made.
 */
#include "engine/graphics/canvas.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/sprite.h"
#include "platform/graphics/bake_policy.h"
#include "platform/graphics/text_metrics.h"
#include "platform/graphics/typesetter.h"
#include "support/drawing_test.h"

#include <set>

namespace {

using namespace engine;
using FlatDrawing = testing_support::DrawingTest;

/// The box around all that is not black, in pixels from the bottom left.
Rect inkOf(const QImage& image) {
    // Starts inside out, so the first lit pixel sets both corners; a black image returns it
    // unchanged, with min above max. One is added to max because a pixel reaches to its far edge:
    // a lone pixel at 5 gives 5 to 6.
    Rect ink{Vec2(1e6f), Vec2(0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const Vec2 pixel(x, image.height() - 1 - y); qGray(image.pixel(x, y)) > 0)
                ink = {glm::min(ink.min, pixel), glm::max(ink.max, pixel + 1.0f)};
    return ink;
}

TEST_F(FlatDrawing, ASpriteFollowsTheAxesTurnsCounterClockwiseAndMirrors) {
    Object& object = create("Sprite", {2, 1, 0});
    auto& sprite = object.add<Sprite>("quarters", Vec2(4, 4));
    const auto topLeftIs = [&](Color color) {
        draw();
        // 70 pixels left of and above the centre lies well within one quarter of the sprite, whose
        // half side is 144. The centre is 640 + 2 * 72 = 784 and 360 + 72 = 432.
        return shows(784 - 70, 432 + 70, color);
    };
    EXPECT_TRUE(topLeftIs(red));
    EXPECT_EQ(inkOf(image), Rect::around({784, 432}, {288, 288}));
    object.setLocalAngle(90);
    EXPECT_TRUE(topLeftIs(green));
    object.setLocalAngle(180);
    EXPECT_TRUE(topLeftIs(white));
    object.setLocalAngle(0);
    object.setLocalScale({1, -1, 1});
    EXPECT_TRUE(topLeftIs(blue));
    sprite.flipX = true;
    EXPECT_TRUE(topLeftIs(white));
    object.setPosition({2, 1, 2000});
    EXPECT_TRUE(topLeftIs(black));
}

TEST_F(FlatDrawing, BoxesAreSharpClippedAndTinted) {
    paint([](Painter& painter) {
        painter.fillBox({{100.3f, 100.3f}, {300.3f, 300.3f}}, 40, red);
        painter.strokeBox({{400, 100}, {500, 200}}, 0, 4, green);
        painter.setState({painter.state().toScreen, {{600, 100}, {700, 200}}, white.withAlpha(0.5f)});
        painter.fillBox(screenRect, 0, blue);
    });
    draw();
    // Edges at 100.3 and 300.3 land on whole pixels, so 100 to 299 is red, and 104, 104 lies
    // outside the rounded corner. The stroke of 4 grows inwards from its box, over 400 to 403. Of
    // the blue box only the clip from 600 to 700 shows, at half strength through the tint.
    const std::tuple<int, int, Color> pixels[]{
        {99, 200, black},  {100, 200, red},   {299, 200, red},          {300, 200, black},        {104, 104, black},
        {399, 150, black}, {400, 150, green}, {403, 150, green},        {404, 150, black},        {400, 100, green},
        {599, 150, black}, {650, 200, black}, {600, 100, {0, 0, 0.5f}}, {699, 199, {0, 0, 0.5f}},
    };
    for (const auto& [x, y, color] : pixels)
        EXPECT_TRUE(shows(x, y, color)) << x << ", " << y;
}

TEST_F(FlatDrawing, ArcsRunClockwiseFromTheTopAndPolygonsMayBeConcave) {
    paint([](Painter& painter) {
        painter.drawArc({200, 200}, 100, 40, 0, 90, red);
        // The last two numbers are start and sweep, not start and end: from 90, a sweep of 270
        // leaves only the upper right quarter empty, so 520, 220 is black and 480, 220 green. A
        // thickness equal to the radius fills the middle.
        painter.drawArc({500, 200}, 100, 100, 90, 270, green);
        const Vec2 notched[]{{800, 200}, {900, 300}, {900, 100}, {700, 100}, {700, 300}};
        painter.fillPolygon(notched, blue);
    });
    draw();
    const std::tuple<int, int, Color> pixels[]{
        {257, 257, red},   {143, 257, black}, {220, 220, black}, {520, 220, black},
        {480, 220, green}, {800, 250, black}, {720, 250, blue},  {880, 250, blue},
    };
    for (const auto& [x, y, color] : pixels)
        EXPECT_TRUE(shows(x, y, color)) << x << ", " << y;
}

TEST_F(FlatDrawing, ATranslucentLineCoversItselfOnceButOtherLinesAgain) {
    paint([](Painter& painter) {
        const Vec2 corner[]{{100, 100}, {300, 100}, {300, 300}};
        painter.drawLine(corner, 40, red.withAlpha(0.5f));
        // So many that the marks which tell lines apart come round again.
        for (int i = 0; i < 254; ++i)
            painter.drawLine({600, 600}, {610, 600}, 2, red.withAlpha(0.5f));
        painter.drawLine({200, 50}, {200, 150}, 10, red.withAlpha(0.5f));
    });
    draw();
    // Both legs cover this pixel, yet it is blended once. The next two show a round join: 310, 90
    // is about 14 from the corner, within the half width of 20, and 318, 82 is about 25 away.
    EXPECT_TRUE(shows(290, 110, {0.5f, 0, 0}));
    EXPECT_TRUE(shows(310, 90, {0.5f, 0, 0}));
    EXPECT_TRUE(shows(318, 82, black));
    // A second line does add up: 0.5 + 0.5 * 0.5 = 0.75. It would stay at 0.5 if the last line
    // were taken for the first.
    EXPECT_TRUE(shows(200, 100, {0.75f, 0, 0}));
}

TEST_F(FlatDrawing, ALinesWidthIsInPointsOnACanvasAndInWorldUnitsElsewhere) {
    Object& canvas = create();
    canvas.add<Canvas>();
    canvas.setLocalScale(Vec3(Canvas::worldUnitsPerPoint));
    auto& line = canvas.createChild("Line", {0, 100, 0}).add<LineView>();
    line.points = {{0, 0, 0}, {200, 0, 0}};
    line.width = 20;
    draw();
    // The line runs from 640 to 840 at height 460; half its width of 20 is added all round, ends
    // included.
    EXPECT_EQ(inkOf(image), (Rect{{630, 450}, {850, 470}}));

    line.object().setParent(nullptr);
    line.worldSpace = true;
    line.points = {{0, 0, 0}, {0, -2, 0}};
    line.width = 1;
    draw();
    // The width of 1 is now 72 pixels, 36 either side of x 640. The length of 2 reaches from 360
    // down to 216, and the ends add 36 each.
    EXPECT_EQ(inkOf(image), (Rect{{604, 180}, {676, 396}}));
}

TEST_F(FlatDrawing, TheScreenIsLetterboxedAndNothingSpillsIntoTheBars) {
    camera.background = green;
    paint([](Painter& painter) { painter.fillBox({{-500, -500}, {640, 360}}, 0, red); });
    const Color bar = Color::hex(0x0E1A2B);
    // At 640 wide the picture is 360 high, which leaves a bar of 60 below and above. In the 1000
    // by 360 view it is 640 wide, with bars of 180 at the sides.
    view.resize({640, 480});
    draw();
    EXPECT_TRUE(shows(0, 59, bar));
    EXPECT_TRUE(shows(0, 60, red));
    EXPECT_TRUE(shows(319, 239, red));
    EXPECT_TRUE(shows(320, 240, green));
    EXPECT_TRUE(shows(639, 420, bar));
    view.resize({1000, 360});
    draw();
    EXPECT_TRUE(shows(179, 0, bar));
    EXPECT_TRUE(shows(180, 0, red));
}

TEST_F(FlatDrawing, TextFillsWhatWasMeasuredAtAnyWindowSize) {
    const TextStyle style{.size = 40, .align = Align::End};
    const std::string text = "HEH für 日本 HEH";
    const Vec2 size = platform::QtTextMetrics().measure(text, style, 0);
    const Rect box{{100, 100}, Vec2(100) + size};
    paint([&](Painter& painter) { painter.drawText(text, style, box, true, white); });
    for (const int scale : {1, 2}) {
        view.resize(QSize(1280, 720) * scale);
        draw();
        const Rect pixels = inkOf(image);
        const Rect ink{pixels.min / float(scale), pixels.max / float(scale)};
        EXPECT_NEAR(ink.min.x, box.min.x + 3, 3);
        EXPECT_NEAR(ink.max.x, box.max.x - 3, 3);
        EXPECT_NEAR(ink.centre().y, box.centre().y, 3);
    }
}

TEST_F(FlatDrawing, TextIsMeasuredByLinesWordsAndDigits) {
    platform::QtTextMetrics metrics;
    const TextStyle style{.size = 20};
    const float word = metrics.measure("balance", style, 0).x;
    // A line is 1.25 times the size high, 25 here. This limit holds one word but not two, so they
    // wrap to two lines; a limit of 10 is too small even for one, which is still kept whole on its
    // line.
    EXPECT_EQ(metrics.measure("balance balance", style, word + 10), Vec2(word, 50));
    EXPECT_EQ(metrics.measure("balance\n\nb", style, 0), Vec2(word, 75));
    EXPECT_EQ(metrics.measure("balance", style, 10), Vec2(word, 25));
    EXPECT_GT(metrics.measure("balance ", style, 0).x, word);
    EXPECT_GT(metrics.measure("balance", {.size = 20, .weight = Weight::Bold}, 0).x, word);
    EXPECT_EQ(metrics.measure("1:11", {.tabularDigits = true}, 0), metrics.measure("4:08", {.tabularDigits = true}, 0));
}

TEST_F(FlatDrawing, TheInkOfTextIsWhereItsLettersAreDrawnAndWhatNoFaceHasIsNamed) {
    platform::QtTextMetrics metrics;
    const TextStyle style{.size = 40};
    for (const std::string text : {"Équipe gym", "xxx", "日本 한국 Ελλάδα"}) {
        const engine::TextMetrics::Ink ink = metrics.ink(text, style, 0);
        ASSERT_EQ(ink.lines.size(), 1u) << text;
        EXPECT_TRUE(ink.missing.empty()) << text;
        const Rect box{{100, 300}, Vec2(100, 300) + metrics.measure(text, style, 0)};
        Object& painted = paint([&](Painter& painter) { painter.drawText(text, style, box, false, white); });
        draw();
        // Hidden once drawn, or the next text's ink would be boxed together with this one's.
        painted.setActive(false);
        const Rect drawn = inkOf(image);
        // Ink is given relative to the top left of the line with y upwards, so what lies below
        // that corner has a negative y.
        const Vec2 lineTop{box.min.x, box.max.y};
        constexpr float pixel = 1.5f;
        EXPECT_NEAR(drawn.min.x, lineTop.x + ink.lines[0].letters.min.x, pixel) << text;
        EXPECT_NEAR(drawn.max.x, lineTop.x + ink.lines[0].letters.max.x, pixel) << text;
        EXPECT_NEAR(drawn.min.y, lineTop.y + ink.lines[0].letters.min.y, pixel) << text;
        EXPECT_NEAR(drawn.max.y, lineTop.y + ink.lines[0].letters.max.y, pixel) << text;
    }
    // An unassigned character and a private one, each named once; spaces and accents need no glyph of their own.
    EXPECT_EQ(metrics.ink("a\u0378 b\u0378 e\u0301", style, 0).missing, U"\u0378");
    EXPECT_EQ(metrics.ink("two\nlines", style, 0).lines.size(), 2u);
}

TEST_F(FlatDrawing, AMissingPictureIsReportedOnce) {
    create().add<Sprite>("absent", Vec2(1));
    draw();
    draw();
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("absent.svg")));
}

TEST(BakePolicy, WhatKeepsGrowingIsBakedAFewTimesAndSharplyOnceItRests) {
    platform::BakePolicy policy(4);
    std::set<float> baked;
    std::uint64_t frame = 0;
    // Grows by one for 300 frames. Where the policy denies a size its own image the coarse size
    // stands in, and few distinct sizes may come out.
    for (int size = 100; size < 400; ++size)
        baked.insert(policy.deservesOwnImage(size, ++frame) ? float(size) : platform::BakePolicy::coarse(float(size)));
    EXPECT_LT(baked.size(), 10u);
    // The answers are dropped: asking is what tells the policy that the size has come to rest.
    for (int i = 0; i < 30; ++i)
        policy.deservesOwnImage(400, ++frame);
    EXPECT_TRUE(policy.deservesOwnImage(400, ++frame));
}

TEST(RecentCache, DropsWhatWasUsedLongestAgo) {
    platform::RecentCache<char, int> cache(2);
    std::string made;
    // The maker notes its key and returns 0, so `made` lists the misses. The second a is a hit
    // that renews it, so c pushes out b; dropping whatever was made first would give abcab.
    for (const char key : std::string("abacab"))
        cache.get(key, [&] { return made += key, 0; });
    EXPECT_EQ(made, "abcb");
}

TEST(RecentCache, ASweepKeepsJustWhatWasUsedSinceItBegan) {
    platform::RecentCache<char, int> cache(10);
    std::string made;
    const auto use = [&](std::string_view keys) {
        for (const char key : keys)
            cache.get(key, [&] { return made += key, 0; });
    };
    use("abc");
    cache.beginSweep();
    use("ca");
    cache.sweep();
    use("abc");
    EXPECT_EQ(made, "abcb");
    cache.beginSweep();
    cache.sweep();
    use("c");
    EXPECT_EQ(made, "abcbc") << "a sweep over nothing empties the cache";
}

TEST_F(FlatDrawing, WhatAnEarlierSceneShowedLooksTheSameWhenItComesBack) {
    const auto show = [this](const std::string& scene, float side) {
        load([](Scene& built) { built.create("Camera", {0, 0, -10}).add<Camera>(); }, scene);
        create("Sprite").add<Sprite>("quarters", Vec2(side));
        paint([side](Painter& painter) { painter.drawPicture("quarters", {{40, 40}, Vec2(40 + 30 * side)}, white); });
        draw();
        draw();
        return image;
    };
    const QImage first = show("Large", 4);
    EXPECT_TRUE(shows(640 - 70, 360 + 70, red));
    EXPECT_TRUE(shows(40 + 10, 160 - 10, red));
    // Makes sure that the scene in between really looks different, or the last comparison would
    // prove little.
    EXPECT_NE(show("Small", 2), first);
    EXPECT_EQ(show("Large", 4), first);
}

} // namespace

namespace {

TEST_F(FlatDrawing, TheCharactersThatChineseJapaneseAndKoreanShareTakeTheFormsOfTheTextsLanguage) {
    // One typesetter serves all the calls, so that the second ja meets a text it has set before.
    // It is not handed the language but goes by the shared setting, which therefore has to be
    // changed before `set` is called.
    platform::Typesetter typesetter;
    const auto faceOf = [&](const char* language) {
        engine::textLanguage() = language;
        const platform::TextBlock& block = typesetter.set("骨", {}, 0);
        return typesetter.font(block.lines.at(0).glyphs.at(0).font).familyName().toStdString();
    };
    EXPECT_EQ(faceOf("ja"), "Noto Sans CJK JP");
    EXPECT_EQ(faceOf("zh-Hans"), "Noto Sans CJK SC");
    EXPECT_EQ(faceOf("ko"), "Noto Sans CJK KR");
    EXPECT_EQ(faceOf("ja"), "Noto Sans CJK JP") << "a text set before in another language is set again";
    engine::textLanguage().clear();
    EXPECT_EQ(faceOf(""), "Noto Sans CJK JP");
}

} // namespace
