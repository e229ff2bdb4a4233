// Taking over generated load collectives: the methods the numbers allow, the take-over at once or
// as a stored rule, and the sheet "Übernahmemodus".
#include "nchwfixture.h"

#include "nachweise/nchwlkom.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwuebernahme.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QWidget>

#include <string>
#include <vector>

namespace {

class NchwUebernahmeTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        Init_Nchw_Einwirkungen(3);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(3);
        Init_Nchw_Imperfektionen(0);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(3, nullptr, "Q2", 2, 0, 0, 0, 0);
        for (int i = 0; i < 3; ++i)
            Add_Nchw_Lastfall(11 + i, nullptr, "LF", i, 0);
        Link_Nchw_Tabellen();
        rule = newCheckWithRule(typ, 1, &check);
        // two load collectives of the user
        for (int k = 1; k <= 2; ++k)
            New_Nchw_Lastkollektiv(check)->nummer = 10 * k;
        check->lkomCount = 2;
        Set_Lkom_Generation_Limits(10, 20, 2000, 5);
    }
    void TearDown() override
    {
        Set_Lkom_Generation_Limits(3000, 3000, 2000, 100);
        Init_Lkom_Generation();
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        NchwTest::TearDown();
    }
    void generate()
    {
        Apply_Lkom_Regel(rule);
        Init_Lkom_Faktor_Tabellen();
        Restore_Lkom_Regel_Faktoren(rule);
        Do_Generate_Lkoms();
    }
    static std::vector<int> numbers(const NchwTreeNachweis *n)
    {
        std::vector<int> v;
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next) {
            v.push_back(k->nummer);
            EXPECT_EQ(k->owner, n);
        }
        return v;
    }
    static std::vector<int> upTo(int n)
    {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i)
            v.push_back(i);
        return v;
    }
    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    NchwTreeLkomRegel *rule = nullptr;
};

TEST_F(NchwUebernahmeTest, MethodsByTheNumberOfLoadCollectives)
{
    struct Case {
        int n, edited, forbidden;
        int regelZeile, sofortRot, wahl, keine;
    } cases[] = {
        {5, 0, 0, 1, 0, UEBERNAHME_REGEL, 0},   // within both limits: the rule first
        {6, 0, 0, 1, 1, UEBERNAHME_REGEL, 0},   // above the direct limit: immediate red
        {11, 0, 0, 1, 1, UEBERNAHME_KEINE, 1},  // above the rule limit too: no method
        {21, 0, 0, 1, 1, UEBERNAHME_KEINE, 1},
        {5, 0, 1, 0, 0, UEBERNAHME_SOFORT, 0},  // rules forbidden: their line hidden
        {6, 0, 1, 0, 1, UEBERNAHME_KEINE, 1},
        {3, 1, 0, 1, 0, UEBERNAHME_REGEL, 0},   // an edited rule
        {3, 1, 1, 0, 0, UEBERNAHME_SOFORT, 0},  // ... while rules are forbidden
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.edited) + std::to_string(c.forbidden));
        const NchwUebernahmeMethoden m = Nchw_Uebernahme_Methoden(c.n, 20, 5, 10, c.edited, c.forbidden);
        EXPECT_EQ(m.regelZeile, c.regelZeile);
        EXPECT_EQ(m.sofortRot, c.sofortRot);
        EXPECT_EQ(m.wahl, c.wahl);
        EXPECT_EQ(m.keineMethode, c.keine);
    }
    EXPECT_EQ(Nchw_Uebernahme_Methoden(11, 20, 5, 10, 0, 0).regelRot, 1);
    EXPECT_EQ(Nchw_Uebernahme_Methoden(10, 20, 5, 10, 0, 0).regelRot, 0);
    // no stored rules at all (limit 0)
    EXPECT_EQ(Nchw_Uebernahme_Methoden(3, 20, 5, 0, 0, 0).regelZeile, 0);
}

TEST_F(NchwUebernahmeTest, TakingOverAtOnceAndAsARule)
{
    generate();
    const int n = N_GENERATED_LKOMS_EXIST;
    ASSERT_GT(n, 0);
    // kept: the new ones after the user's, all numbered from 1; the edited rule disappears
    Nchw_Lkom_Uebernehmen(check, rule, UEBERNAHME_SOFORT, 1);
    EXPECT_EQ(numbers(check), upTo(n + 2));
    EXPECT_EQ(check->lkomCount, n + 2);
    EXPECT_EQ(check->firstRegel, nullptr);
    EXPECT_EQ(Get_Lkom_Generation_Container()->firstLkom, nullptr);
    // not kept: only the new ones
    rule = New_Nchw_LkomRegel(check);
    rule->regel = 1;
    generate();
    Nchw_Lkom_Uebernehmen(check, nullptr, UEBERNAHME_SOFORT, 0);
    EXPECT_EQ(numbers(check), upTo(n));
    EXPECT_EQ(check->lkomCount, n);
    EXPECT_EQ(check->firstRegel, rule);  // no rule edited: it stays

    // stored with the box ticked: the check's load collectives go, a new rule with the count
    rule->nummer = 4;
    generate();
    NchwTreeLkomRegel *stored = Nchw_Lkom_Uebernehmen(check, nullptr, UEBERNAHME_REGEL, 0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(check->firstLkom, nullptr);
    EXPECT_EQ(check->lkomCount, 0);
    EXPECT_EQ(stored->nummer, 5);
    EXPECT_EQ(std::string(stored->name), "Generierungsvorschrift 5      ");
    EXPECT_EQ(stored->generiert, n);
    EXPECT_EQ(Get_Lkom_Generation_Container()->firstLkom, nullptr);
    // above the counting maximum the count is stored negated
    Set_Lkom_Generation_Limits(10, 3, 2000, 5);
    generate();
    const int m = N_GENERATED_LKOMS_EXIST;
    EXPECT_GT(m, 3);
    EXPECT_EQ(Nchw_Lkom_Uebernehmen(check, stored, UEBERNAHME_REGEL, 1)->generiert, -m);
}

TEST_F(NchwUebernahmeTest, SheetWarnsAndCancelKeepsEverything)
{
    generate();
    const int n = N_GENERATED_LKOMS_EXIST;  // above the direct limit 5, within the rule limit
    ASSERT_GT(n, 5);
    ASSERT_LE(n, 20);
    Set_Lkom_Generation_Limits(n, 20, 2000, 5);
    pxResetState();
    Init_Prop_Sheets();
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i)
        kvt::scriptAction([&shown](QWidget *box) {
            shown.push_back(kvt::messageText(box).toStdString());
            return 1;
        });
    std::string title;
    QSize size;
    int lines = 0, boxActivity = 0;
    int result = -1;
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   size = Prop_Sheet_Window()->screenRect().size();
                   lines = Count_Stringlist_of_PS(Stringlist_of_PS(Nchw_Uebernahme_Liste()));
                   boxActivity = ActivState_of_Button_PS(Nchw_Uebernahme_Loeschen());
                   keepPicture(Prop_Sheet_Window()->grab(), "uebernahme.png");
                   clickListLine(Nchw_Uebernahme_Liste(), 0);  // immediate: too many
               },
               [&] {
                   // tick "delete existing", then cancel
                   QWidget *w = Prop_Sheet_Control_Widget(Nchw_Uebernahme_Loeschen());
                   const QPoint p = w->geometry().center() + Prop_Sheet_Window()->screenRect().topLeft();
                   KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
                   KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
               },
               [&] { KVTPostKey(27); }},
              [&] { result = Nchw_Uebernahmemodus(check, nullptr, 0); });
    EXPECT_EQ(title, "Übernahmemodus");
    EXPECT_EQ(size, QSize(428, 380));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(boxActivity, 1);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Es ergeben sich zu viele\nLastkollektive für die\nausgewählte Methode!");
    EXPECT_EQ(Get_Nchw_Lkom_Behalten(), 0);
    EXPECT_EQ(numbers(check), (std::vector<int>{10, 20}));  // cancel changed nothing

    // An edited rule, few load collectives: choosing "at once" warns; OK takes them over and the
    // rule goes. Rules forbidden: one line.
    Set_Lkom_Generation_Limits(n, 20, 2000, 100);
    shown.clear();
    runDialog({[&] {
                   lines = Count_Stringlist_of_PS(Stringlist_of_PS(Nchw_Uebernahme_Liste()));
                   clickListLine(Nchw_Uebernahme_Liste(), 0);
               },
               [&] { clickSheetAt(428 - 20, 380 - 18); }},
              [&] { result = Nchw_Uebernahmemodus(check, rule, 0); });
    EXPECT_EQ(lines, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, 49), "Die Lastkollektive ergeben sich aus einer bereits");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(check->firstRegel, nullptr);
    EXPECT_EQ(numbers(check), upTo(n + 2));
    // the edited rule went with the take-over: the next run starts from a new one
    rule = New_Nchw_LkomRegel(check);
    rule->regel = 1;
    generate();
    runDialog({[&] {
        lines = Count_Stringlist_of_PS(Stringlist_of_PS(Nchw_Uebernahme_Liste()));
        KVTPostKey(27);
    }},
              [&] { Nchw_Uebernahmemodus(check, nullptr, 1); });
    EXPECT_EQ(lines, 1);
}

} // namespace
