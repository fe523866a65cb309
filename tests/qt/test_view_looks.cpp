// What the Qt host draws for the looks the layouts name: text effects on labels and
// buttons alike, bevels and borders of panels and labels, sizeable and fixed
// windows, and hints wrapped at a readable width.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "qt/QtConvert.h"
#include "qt/QtHost.h"
#include "tests/qt/QtTestHost.h"

namespace {

class ViewLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = &TheQtHost();
        SetHost(host);
        app = new TApplication();
        Application = app;
    }
    void TearDown() override
    {
        QToolTip::hideText();
        host->ClearQuit();
        delete app;
        Application = nullptr;
        SetHost(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TForm* NewForm(int w, int h, TBorderStyle border = bsSingle)
    {
        auto* f = app->CreateForm<TForm>();
        f->SetClientSize(w, h);
        f->SetBorderStyle(border);
        return f;
    }
    void Show(TForm& f)
    {
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(f)));
    }

    QtHost* host = nullptr;
    TApplication* app = nullptr;
};

// On which side of the lettering the pixels of a colour in area lie: -1 above and
// left of it, 1 below and right, 2 on both sides, 0 nowhere (fewer than a few pixels).
int SideOfLettering(const QImage& img, QRect area, QColor faceColor, QColor inkColor)
{
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    auto isFace = [&](int x, int y) { return img.rect().contains(x, y) && near(img.pixelColor(x, y), faceColor); };
    int before = 0, after = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!near(img.pixelColor(x, y), inkColor)) continue;
            if (isFace(x + 1, y + 1) || isFace(x + 2, y + 2)) ++before;
            if (isFace(x - 1, y - 1) || isFace(x - 2, y - 2)) ++after;
        }
    if (before >= 8 && after >= 8) return 2;
    if (before + after < 10) return 0;
    return before > after ? -1 : 1;
}

}   // namespace

TEST_F(ViewLooksTest, LabelsAndButtonsDrawEachTextEffectAlike)
{
    struct Case {
        TTextEffect effect;
        bool enabled;
        int lightSide;    // -1: the light lies above and left of the face, 1: below and right, 0: none
        int shadowSide;   // the same for the shadow; 2: on both sides
    };
    const Case cases[] = {
        {teNone, true, 0, 0},
        {teRaised, true, -1, 1},
        {teLowered, true, 1, -1},
        {teShadow, true, 0, 1},
        {teRaisedShadow, true, -1, 1},
        {teRidged, true, 2, 2},
        {teRaised, false, 1, 0},   // disabled: greyed lettering with a light shadow, no effect
    };
    // Light, shadow and face colours that appear nowhere else on the yellow face.
    const TColor light = clAqua, shadow = clFuchsia, faceColour = clBlue;
    TForm* f = NewForm(200, 80);
    auto* label = new TLabel(f);
    label->SetParent(f);
    label->SetBounds({0, 0, 90, 80});
    auto* button = new TButton(f);
    button->SetParent(f);
    button->SetBounds({100, 0, 90, 80});
    for (TControl* c : {static_cast<TControl*>(label), static_cast<TControl*>(button)}) {
        c->SetColor(clYellow);
        c->SetFont(TFont{.Name = "Arial", .Height = 40, .Color = faceColour, .Bold = true});
        c->SetCaption("H");
    }
    Show(*f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << (c.enabled ? "" : " disabled"));
        TLook look{.TextEffect = c.effect, .Alignment = taCenter, .TextLight = light, .TextShadow = shadow};
        label->SetLook(look);
        button->SetLook(look);
        label->SetEnabled(c.enabled);
        button->SetEnabled(c.enabled);
        const QColor face = c.enabled ? ToQColor(faceColour) : QColor(128, 128, 128);
        const QColor lit = c.enabled ? ToQColor(light) : QColor(255, 255, 255);
        // The same effect, the same lettering: a button's text looks as a label's.
        for (TControl* ctl : {static_cast<TControl*>(label), static_cast<TControl*>(button)}) {
            const QImage img = QtHost::WidgetOf(*ctl)->grab().toImage();
            int faceInk = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) faceInk += img.pixelColor(x, y) == face;
            EXPECT_GT(faceInk, 100) << (ctl == label ? "label" : "button");
            EXPECT_EQ(SideOfLettering(img, img.rect().adjusted(6, 6, -6, -6), face, lit), c.lightSide) << (ctl == label ? "label" : "button");
            EXPECT_EQ(SideOfLettering(img, img.rect().adjusted(6, 6, -6, -6), face, ToQColor(shadow)), c.shadowSide) << (ctl == label ? "label" : "button");
        }
    }
}

TEST_F(ViewLooksTest, BevelsAndBorderAreDrawnFromTheOutsideIn)
{
    // Each letter is one pixel from the control's edge inwards: W white, D dark grey,
    // G the control's green, L lime, Y yellow.
    struct Case {
        const char* what;
        TLook look;
        const char* fromLeft;    // along the middle row, from the left edge
        const char* fromRight;   // and from the right edge
    };
    const Case cases[] = {
        {"raised outer, border, lowered inner, width 4",
         {.BevelOuter = bvRaised, .BevelWidth = 4, .BevelInner = bvLowered, .BorderWidth = 4},
         "WWWWGGGGDDDDG", "DDDDGGGGWWWWG"},
        {"raised outer and lowered inner, width 1", {.BevelOuter = bvRaised, .BevelInner = bvLowered},
         "WDG", "DWG"},
        {"lowered inner only", {.BevelWidth = 2, .BevelInner = bvLowered}, "DDG", "WWG"},
        {"a lime border between two bevels",
         {.BevelOuter = bvRaised, .BevelInner = bvLowered, .BorderWidth = 2, .BorderColor = clLime},
         "WLLDG", "DLLWG"},
        {"bevels in their own colours, a lowered frame inside",
         {.BevelOuter = bvRaised, .BevelWidth = 2, .Frame = bvLowered, .BevelLight = clYellow,
          .BevelShadow = clLime},
         "YYLG", "LLYG"},
    };
    auto code = [](QColor c) {
        if (c == QColor(255, 255, 255)) return 'W';
        if (c == QColor(128, 128, 128)) return 'D';
        if (c == QColor(0, 128, 0)) return 'G';
        if (c == QColor(0, 255, 0)) return 'L';
        if (c == QColor(255, 255, 0)) return 'Y';
        return '?';
    };
    TForm* f = NewForm(140, 60);
    auto* panel = new TPanel(f);
    panel->SetParent(f);
    panel->SetBounds({0, 0, 60, 60});
    auto* label = new TLabel(f);
    label->SetParent(f);
    label->SetBounds({70, 0, 60, 60});
    for (TControl* c : {static_cast<TControl*>(panel), static_cast<TControl*>(label)}) c->SetColor(clGreen);
    Show(*f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetLook(c.look);
        label->SetLook(c.look);
        for (TControl* ctl : {static_cast<TControl*>(panel), static_cast<TControl*>(label)}) {
            const QImage img = QtHost::WidgetOf(*ctl)->grab().toImage();
            std::string left, right, top;
            for (int i = 0; i < static_cast<int>(std::strlen(c.fromLeft)); ++i) {
                left += code(img.pixelColor(i, 30));
                right += code(img.pixelColor(img.width() - 1 - i, 30));
                top += code(img.pixelColor(30, i));
            }
            EXPECT_EQ(left, c.fromLeft) << ctl->Name();
            EXPECT_EQ(right, c.fromRight) << ctl->Name();
            EXPECT_EQ(top, c.fromLeft) << ctl->Name();   // the top is lit or shaded as the left
        }
    }
}

TEST_F(ViewLooksTest, OnlyASizeableFormCanBeResized)
{
    struct Case {
        TBorderStyle border;
        bool resizable;
    };
    for (const Case& c : {Case{bsSingle, false}, Case{bsDialog, false}, Case{bsSizeable, true}}) {
        SCOPED_TRACE(static_cast<int>(c.border));
        TForm* f = NewForm(200, 120, c.border);
        Show(*f);
        QWidget* w = host->WindowOf(*f);
        EXPECT_EQ(w->size(), QSize(200, 120));
        w->resize(260, 90);
        QCoreApplication::processEvents();
        const QSize now = c.resizable ? QSize(260, 90) : QSize(200, 120);
        EXPECT_EQ(w->size(), now);
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), !c.resizable);
        EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), c.resizable);
        // The form's client size is the window's.
        EXPECT_EQ(f->ClientWidth(), now.width());
        EXPECT_EQ(f->ClientHeight(), now.height());
        // A size the program sets is taken as it is, by either kind.
        f->SetClientSize(230, 150);
        EXPECT_EQ(w->size(), QSize(230, 150));
        f->Hide();
    }
}

namespace {

// The tooltip Qt shows for a text at a point, once it is on the screen.
QLabel* ShownTip(const QString& text)
{
    QToolTip::showText(QPoint(100, 100), text);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return qobject_cast<QLabel*>(w);
    return nullptr;
}

QString TipPlainText(const QLabel& tip)
{
    if (tip.textFormat() == Qt::PlainText || !Qt::mightBeRichText(tip.text())) return tip.text();
    QTextDocument doc;
    doc.setHtml(tip.text());
    QString text = doc.toPlainText();
    // The wrapping table stands on a line of its own.
    if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

}   // namespace

TEST_F(ViewLooksTest, HintsWrapAtAReadableWidthWithTheirTextUnchanged)
{
    struct Case {
        const char* hint;   // UTF-8, lines joined by CR LF as on the controls
        bool wraps;
    };
    const Case cases[] = {
        {"Klik HER for et sæt ", false},
        {"Klik HER for et sæt \r\nNYE BOGSTAVER\r\nKoster kun ET POINT.", false},
        {"Räumt das Brett leer, damit wieder Platz ist. Das kostet nichts, und volle Felder geben einen "
         "Bonus.",
         true},
        {"Dine Points\r\n Inclusive <BONUS> & mere, hvis du klikker HER, nulstilles dine points og dine ord "
         "igen til 0",
         true},
    };
    const int margin = 12;   // the tooltip's frame and padding
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const QString tipText = HintToolTip(ansi(c.hint));
        QLabel* tip = ShownTip(tipText);
        ASSERT_NE(tip, nullptr);
        const QString original = QString::fromUtf8(c.hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(TipPlainText(*tip).toStdString(), original.toStdString());
        EXPECT_LE(tip->width(), HintWrapWidth + margin);
        const int lines = static_cast<int>(original.count(QLatin1Char('\n'))) + 1;
        const int lineHeight = QFontMetrics(QToolTip::font()).lineSpacing();
        EXPECT_EQ(tip->height() > (lines + 0.5) * lineHeight + margin, c.wraps);
        QToolTip::hideText();
    }
}

TEST_F(ViewLooksTest, EveryShippedHintFitsAReadableTooltip)
{
    int hints = 0;
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        std::ifstream in(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto eq = line.find('=');
            if (eq == std::string::npos || eq < 4 || !SameTextAZ(line.substr(eq - 4, 4), "Hint")) continue;
            const AnsiString text = line.substr(eq + 1);   // code page 1252, as the program reads it
            QLabel* tip = ShownTip(HintToolTip(text));
            ASSERT_NE(tip, nullptr);
            EXPECT_LE(tip->width(), HintWrapWidth + 12) << file << " " << line.substr(0, eq);
            EXPECT_EQ(TipPlainText(*tip).toStdString(), utf8(text)) << file << " " << line.substr(0, eq);
            QToolTip::hideText();
            ++hints;
        }
    }
    EXPECT_GT(hints, 20);   // the files were read
}
