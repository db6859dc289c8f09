/*
 * Drives the colours dialog through the ColoursDialogTest fixture, which opens it on a vehicle and
 * has helpers to choose list items, click buttons and read the controls. Each change is checked in
 * the controls and in the colour model, through Pairs and FindColourSet. The fixture's prompts
 * object returns queued colour answers and records the messages, owner and offered colours.
 * Drawing is checked pixel by pixel by sending WM_DRAWITEM straight to ColoursDialogProc with a
 * memory bitmap. The modal RunColoursDialog is ended by a thread timer that posts the ending
 * message to the visible dialog.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "colours/colours_dialog_win.h"
#include "gui/colours_fixture.h"
#include "handling/handling_record.h"
#include "resources/resource_ids.h"

namespace torqlet::testing {
namespace {

using PairList = std::vector<std::pair<int, int>>;

// The control sorts the car list, so "bare" comes first of the 8 names. The selected name is the
// set for the vehicle opened as "SEDAN", and focus starts on this list.
TEST_F(ColoursDialogTest, OpensOnTheCurrentVehiclesSet) {
    Open("SEDAN");
    // The car list is sorted by the control; the vehicle's name is selected.
    EXPECT_EQ(Count(IDC_COLOURS_CAR_LIST), 8);
    EXPECT_EQ(ItemText(IDC_COLOURS_CAR_LIST, 0), "bare");
    EXPECT_EQ(SelectedText(IDC_COLOURS_CAR_LIST), "sedan");
    EXPECT_EQ(GetFocus(), Control(IDC_COLOURS_CAR_LIST));

    // The pair list holds the set's own pairs in order, the first selected.
    const CarColourSet* sedan = FindColourSet(colours, "sedan");
    // Each pair item's data points at its ColourPair object, so items 0 and 2 must be the set's
    // first and last pairs themselves.
    ASSERT_EQ(Count(IDC_PAIR_LIST), 3);
    EXPECT_EQ(Selection(IDC_PAIR_LIST), 0);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 0), sedan->pFirstPair);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 2), sedan->pLastPair);
    // The colour lists show the first pair's halves, 1 and 2. Because they differ, the
    // same-colours box starts unchecked.
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 1);
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), 2);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SAME_COLOURS), BST_UNCHECKED);

    // The palette shows its first colour whatever the pair's; the name list its first sorted name.
    for (int list : {IDC_COLOUR1_LIST, IDC_COLOUR2_LIST, IDC_PALETTE_LIST}) {
        EXPECT_EQ(Count(list), 4);
        EXPECT_EQ(Item<PaletteColour>(list, 3), FindPaletteColour(colours, 3));
    }
    EXPECT_EQ(Selection(IDC_PALETTE_LIST), 0);
    EXPECT_EQ(WindowText(IDC_DESCRIPTION), "coal black");
    EXPECT_EQ(Count(IDC_NAME_LIST), 4);
    EXPECT_EQ(ItemText(IDC_NAME_LIST, 0), "black");
    EXPECT_EQ(SelectedText(IDC_NAME_LIST), "black");

    // Opening the dialog must not change the model.
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 2}, {2, 3}, {3, 0}}));
}

// With no vehicle, the first sorted set is shown. "bare" has no pairs, and no pairs counts as
// equal colours, so the box is ticked.
TEST_F(ColoursDialogTest, WithoutAShownVehicleOpensOnTheFirstSet) {
    Open(ColoursDialogInput{colours, definitions, nullptr, prompts, customColours});
    EXPECT_EQ(Selection(IDC_COLOURS_CAR_LIST), 0);
    EXPECT_EQ(SelectedText(IDC_COLOURS_CAR_LIST), "bare");
    EXPECT_EQ(Count(IDC_PAIR_LIST), 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SAME_COLOURS), BST_CHECKED);
}

// Each set is found by its exact name, searching from the top (start index -1). "orphan" has no
// definition, so the box keeps the previous set's state: unchecked after "odd", checked after
// "lonely".
TEST_F(ColoursDialogTest, SameColoursBoxFollowsTheShownSet) {
    Open("VANISH");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SAME_COLOURS), BST_CHECKED);
    const struct {
        const char* car;
        UINT box;
    } cases[] = {
        {"sedan", BST_UNCHECKED}, {"bare", BST_CHECKED},      // no pairs counts as equal
        {"odd", BST_UNCHECKED},   {"orphan", BST_UNCHECKED},  // no definition: box stays
        {"lonely", BST_CHECKED},  {"orphan", BST_CHECKED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        Choose(IDC_COLOURS_CAR_LIST,
               Send(IDC_COLOURS_CAR_LIST, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(c.car)));
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SAME_COLOURS), c.box);
    }
}

// With the box ticked, choosing colour 3 for the first half writes 3 into both halves of the
// selected pair. The second list, palette selection, description and name all follow colour 3.
TEST_F(ColoursDialogTest, ChoosingAColourWithTheBoxTickedSetsBothHalves) {
    Open("VANISH");
    Choose(IDC_COLOUR1_LIST, 3);
    EXPECT_EQ(Pairs("vanish"), (PairList{{3, 3}, {2, 2}}));
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), 3);
    EXPECT_EQ(Selection(IDC_PALETTE_LIST), 3);
    EXPECT_EQ(WindowText(IDC_DESCRIPTION), "deep blue");
    EXPECT_EQ(SelectedText(IDC_NAME_LIST), "blue");

    // On the second pair, choosing 0 in the second list sets both of its halves to 0, and the
    // first list follows.
    Choose(IDC_PAIR_LIST, 1);
    Choose(IDC_COLOUR2_LIST, 0);
    EXPECT_EQ(Pairs("vanish"), (PairList{{3, 3}, {0, 0}}));
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 0);
}

// With the box clear, only the chosen half changes: (1, 2) becomes (1, 0). The palette and name
// follow colour 0, while the first list keeps 1.
TEST_F(ColoursDialogTest, ChoosingAColourWithTheBoxClearSetsOneHalf) {
    Open("SEDAN");
    Choose(IDC_COLOUR2_LIST, 0);
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 0}, {2, 3}, {3, 0}}));
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 1);
    EXPECT_EQ(Selection(IDC_PALETTE_LIST), 0);
    EXPECT_EQ(SelectedText(IDC_NAME_LIST), "black");

    // Ticking the box by hand makes the next choice set both.
    Send(IDC_SAME_COLOURS, BM_CLICK);
    ASSERT_EQ(IsDlgButtonChecked(dialog, IDC_SAME_COLOURS), BST_CHECKED);
    Choose(IDC_COLOUR1_LIST, 2);
    EXPECT_EQ(Pairs("sedan"), (PairList{{2, 2}, {2, 3}, {3, 0}}));
}

// Selecting pairs only changes what the lists show: the last selection, (3, 0), is shown, and no
// pair is written.
TEST_F(ColoursDialogTest, SelectingPairsChangesNoPair) {
    Open("SEDAN");
    for (LRESULT pair : {2, 1, 0, 2}) Choose(IDC_PAIR_LIST, pair);
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 2}, {2, 3}, {3, 0}}));
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 3);
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), 0);
}

// The first pair of "odd" is (1, 9), and 9 names no palette colour, so the second list shows no
// selection.
TEST_F(ColoursDialogTest, UnknownColourNumberShowsNoSelectionAndStays) {
    Open("ODD");
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 1);
    EXPECT_EQ(Selection(IDC_COLOUR2_LIST), CB_ERR);
    // After a pair that leaves colour 0 selected in both lists, going back must not store it.
    Click(IDC_ADD_PAIR);
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), 0);
    Choose(IDC_PAIR_LIST, 0);
    EXPECT_EQ(Selection(IDC_COLOUR2_LIST), CB_ERR);
    EXPECT_EQ(Pairs("odd"), (PairList{{1, 9}, {0, 0}}));
    // Choosing a colour still stores it.
    Choose(IDC_COLOUR2_LIST, 3);
    EXPECT_EQ(Pairs("odd"), (PairList{{1, 3}, {0, 0}}));
}

// The new pair (0, 0) goes at the end even though pair 1 was selected. It becomes the selection,
// and its item points at the set's new last pair.
TEST_F(ColoursDialogTest, AddPairAppendsANewPairAndSelectsIt) {
    Open("SEDAN");
    Choose(IDC_PAIR_LIST, 1);
    Click(IDC_ADD_PAIR);
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 2}, {2, 3}, {3, 0}, {0, 0}}));
    ASSERT_EQ(Count(IDC_PAIR_LIST), 4);
    EXPECT_EQ(Selection(IDC_PAIR_LIST), 3);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 3), FindColourSet(colours, "sedan")->pLastPair);
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), 0);
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), 0);
}

// The position to delete, the pairs left afterwards, the selection then, and the two colours shown
// for it.
struct DeleteCase {
    LRESULT position;
    PairList left;
    LRESULT selected;
    std::pair<LRESULT, LRESULT> shown;
};

class ColoursDeletePairTest : public ColoursDialogTest,
                              public ::testing::WithParamInterface<DeleteCase> {};

// After a deletion, the two items must point at the set's new first and last pairs and no message
// may be shown. Repainting the list and adding a pair then exercise it after the removal.
TEST_P(ColoursDeletePairTest, RemovesTheSelectedPairAndSelectsTheOneBefore) {
    const DeleteCase& c = GetParam();
    Open("SEDAN");
    Choose(IDC_PAIR_LIST, c.position);
    Click(IDC_DELETE_PAIR);
    EXPECT_EQ(Pairs("sedan"), c.left);
    ASSERT_EQ(Count(IDC_PAIR_LIST), 2);
    EXPECT_EQ(Selection(IDC_PAIR_LIST), c.selected);
    const CarColourSet* sedan = FindColourSet(colours, "sedan");
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 0), sedan->pFirstPair);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 1), sedan->pLastPair);
    EXPECT_EQ(SelectedColour(IDC_COLOUR1_LIST), c.shown.first);
    EXPECT_EQ(SelectedColour(IDC_COLOUR2_LIST), c.shown.second);
    EXPECT_TRUE(prompts.messages.empty());
    // The remaining list still draws and takes a new pair at its end.
    UpdateWindow(Control(IDC_PAIR_LIST));
    Click(IDC_ADD_PAIR);
    EXPECT_EQ(Pairs("sedan").back(), std::make_pair(0, 0));
}

// Deleting at 1 or 2 selects the pair before it. Deleting at 0 has none before, so the new first
// pair is selected, and the colours shown are those of the selected pair.
INSTANTIATE_TEST_SUITE_P(Colours, ColoursDeletePairTest,
                         ::testing::Values(DeleteCase{0, {{2, 3}, {3, 0}}, 0, {2, 3}},
                                           DeleteCase{1, {{1, 2}, {3, 0}}, 0, {1, 2}},
                                           DeleteCase{2, {{1, 2}, {2, 3}}, 1, {2, 3}}));

// A one-pair set and an empty set both refuse deletion with one information box owned by the
// dialog, and their pairs stay. The dialog is destroyed at the end of each case so the next Open
// starts fresh.
TEST_F(ColoursDialogTest, DeletingTheLastPairIsRefused) {
    const struct {
        const char* vehicle;
        const char* set;
        PairList pairs;
    } cases[] = {{"LONELY", "lonely", {{1, 1}}}, {"BARE", "bare", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vehicle);
        prompts.messages.clear();
        Open(c.vehicle);
        Click(IDC_DELETE_PAIR);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "Cannot delete the last color pair!");
        EXPECT_EQ(prompts.messages[0].caption, "Error");
        EXPECT_EQ(prompts.messages[0].icon, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(prompts.lastOwner, dialog);
        EXPECT_EQ(Pairs(c.set), c.pairs);
        EXPECT_EQ(Count(IDC_PAIR_LIST), static_cast<LRESULT>(c.pairs.size()));
        DestroyWindow(dialog);
        dialog = nullptr;
    }
}

// Two sets share the name "twin", and the sorted list shows both, at items 5 and 6. Choosing
// either one shows and edits the first set. The second set's single pair (2, 3) stays untouched
// through the add and the delete.
TEST_F(ColoursDialogTest, TwoSetsOfOneNameBothShowTheFirst) {
    Open("TWIN");
    const CarColourSet* first = FindColourSet(colours, "twin");
    const CarColourSet* second = first->pNext;
    ASSERT_EQ(second->Name, "twin");
    ASSERT_EQ(ItemText(IDC_COLOURS_CAR_LIST, 6), "twin");
    EXPECT_EQ(ItemText(IDC_COLOURS_CAR_LIST, 5), "twin");

    Choose(IDC_COLOURS_CAR_LIST, 6);
    ASSERT_EQ(Count(IDC_PAIR_LIST), 1);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 0), first->pFirstPair);
    Click(IDC_ADD_PAIR);
    EXPECT_EQ(Pairs("twin"), (PairList{{0, 1}, {0, 0}}));
    Click(IDC_DELETE_PAIR);
    EXPECT_EQ(Pairs("twin"), (PairList{{0, 1}}));
    EXPECT_EQ(second->pFirstPair, second->pLastPair);
    EXPECT_EQ(second->pFirstPair->nColour1, 2);
    EXPECT_EQ(second->pFirstPair->nColour2, 3);
}

// "orphan" has no definition, so its set's existing pair (1, 2) is not listed. Adding still
// appends to that set, and only the new pair appears, as the selected item. Other sets are not
// touched.
TEST_F(ColoursDialogTest, SetWithoutDefinitionShowsNoPairsButTakesANewOne) {
    Open("SEDAN");
    Choose(IDC_COLOURS_CAR_LIST, Send(IDC_COLOURS_CAR_LIST, CB_FINDSTRINGEXACT,
                                      static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("orphan")));
    EXPECT_EQ(Count(IDC_PAIR_LIST), 0);
    Click(IDC_ADD_PAIR);
    EXPECT_EQ(Pairs("orphan"), (PairList{{1, 2}, {0, 0}}));
    ASSERT_EQ(Count(IDC_PAIR_LIST), 1);
    EXPECT_EQ(Selection(IDC_PAIR_LIST), 0);
    EXPECT_EQ(Item<ColourPair>(IDC_PAIR_LIST, 0), FindColourSet(colours, "orphan")->pLastPair);
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 2}, {2, 3}, {3, 0}}));
}

// True when the window has been invalidated and not yet repainted.
bool HasUpdateRegion(HWND window) {
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

// Palette colour 2 has red 300, outside 0..255. The lists are painted first, so any update region
// found later comes from the colour change.
TEST_F(ColoursDialogTest, ChangeAsksTheChooserAndRepaintsEveryList) {
    Open("SEDAN");
    Choose(IDC_PALETTE_LIST, 2);
    EXPECT_EQ(WindowText(IDC_DESCRIPTION), "hot red");
    EXPECT_EQ(SelectedText(IDC_NAME_LIST), "Red");
    const int lists[] = {IDC_PAIR_LIST, IDC_COLOUR1_LIST, IDC_COLOUR2_LIST, IDC_PALETTE_LIST};
    for (int list : lists) UpdateWindow(Control(list));
    PaletteColour* red = FindPaletteColour(colours, 2);
    EXPECT_EQ(red->nRed, 300) << "drawing must not change the model";

    // Cancelled: nothing changes. Red 300 is offered by its low 8 bits, as 44.
    prompts.colourAnswers = {FakePrompts::kCancel, RGB(1, 2, 3)};
    Click(IDC_CHANGE_COLOUR);
    EXPECT_EQ(red->nRed, 300);
    Click(IDC_CHANGE_COLOUR);
    EXPECT_EQ(prompts.offeredColours, (std::vector<COLORREF>{RGB(44, 10, 20), RGB(44, 10, 20)}));
    EXPECT_EQ(prompts.lastOwner, dialog);
    EXPECT_EQ(prompts.lastCustomColours[5], RGB(7, 8, 9));
    EXPECT_EQ((std::array{red->nRed, red->nGreen, red->nBlue}), (std::array{1, 2, 3}));
    for (int list : lists) EXPECT_TRUE(HasUpdateRegion(Control(list))) << list;

    // The shown pair (1, 2) repaints its right half in the new colour.
    HWND pairList = Control(IDC_PAIR_LIST);
    UpdateWindow(pairList);
    RECT client;
    GetClientRect(pairList, &client);
    HDC dc = GetDC(pairList);
    const int middle = (client.top + client.bottom) / 2;
    EXPECT_EQ(GetPixel(dc, client.right / 4, middle), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, client.right * 5 / 8, middle), RGB(1, 2, 3));
    ReleaseDC(pairList, dc);
}

// An owner-drawn item painted into a bitmap of our own, so that every pixel can be checked.
class SwatchCanvas {
  public:
    // The negative height makes a top-down 32-bit DIB, so row 0 is the top. It is selected into a
    // memory DC, and the replaced object is kept so it can be put back.
    SwatchCanvas() {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    // The bitmap is taken out of the DC before it and the DC are deleted, because GDI does not
    // delete an object while it is selected.
    ~SwatchCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // Clears to the background, then lets the dialog draw the item over [10, 101) x [0, 20).
    INT_PTR Draw(HWND dialog, int id, UINT item, const void* data, UINT itemState = 0) {
        const RECT all{0, 0, kWidth, kHeight};
        HBRUSH background = CreateSolidBrush(kBackground);
        FillRect(dc_, &all, background);
        DeleteObject(background);
        // The fields in order: combo box type, control id, item index, draw-entire action, item
        // state, control window, canvas DC, item rectangle, and the item data pointer.
        DRAWITEMSTRUCT draw{ODT_COMBOBOX,
                            static_cast<UINT>(id),
                            item,
                            ODA_DRAWENTIRE,
                            itemState,
                            GetDlgItem(dialog, id),
                            dc_,
                            RECT{10, 0, 101, kHeight},
                            reinterpret_cast<ULONG_PTR>(data)};
        // The return value is the dialog procedure's: TRUE when it drew the item.
        return ColoursDialogProc(dialog, WM_DRAWITEM, static_cast<WPARAM>(id),
                                 reinterpret_cast<LPARAM>(&draw));
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

    static constexpr int kWidth = 110;
    static constexpr int kHeight = 20;
    static constexpr COLORREF kBackground = RGB(9, 9, 9);

  private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ old_;
};

// The item rectangle runs from x 10 to 101. Colour 2 draws with red 44, the low 8 bits of 300.
TEST_F(ColoursDialogTest, DrawItemPaintsFramedSwatches) {
    Open("SEDAN");
    SwatchCanvas canvas;
    const COLORREF gray = RGB(128, 128, 128);
    const COLORREF red44 = RGB(44, 10, 20);
    const COLORREF blue = RGB(0, 0, 200);

    // The pair splits at half the right edge (50), not at half the width; a half whose colour
    // number names no palette colour stays unpainted.
    const struct {
        ColourPair pair;
        COLORREF left, right;
    } cases[] = {{{2, 99}, red44, SwatchCanvas::kBackground},
                 {{99, 3}, SwatchCanvas::kBackground, blue},
                 {{2, 3}, red44, blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair.nColour1);
        ASSERT_EQ(canvas.Draw(dialog, IDC_PAIR_LIST, 0, &c.pair), TRUE);
        EXPECT_EQ(canvas.At(5, 10), SwatchCanvas::kBackground);
        EXPECT_EQ(canvas.At(30, 10), c.left);
        EXPECT_EQ(canvas.At(75, 10), c.right);
        if (c.left != SwatchCanvas::kBackground) {
            EXPECT_EQ(canvas.At(10, 10), gray);
            EXPECT_EQ(canvas.At(49, 0), gray);
            EXPECT_EQ(canvas.At(49, 10), gray);
        }
        if (c.right != SwatchCanvas::kBackground) {
            EXPECT_EQ(canvas.At(50, 10), gray);
            EXPECT_EQ(canvas.At(100, 19), gray);
        }
        EXPECT_EQ(canvas.At(105, 10), SwatchCanvas::kBackground);
    }

    // A palette item fills the whole rectangle.
    for (int list : {IDC_COLOUR1_LIST, IDC_COLOUR2_LIST, IDC_PALETTE_LIST}) {
        ASSERT_EQ(canvas.Draw(dialog, list, 1, FindPaletteColour(colours, 1)), TRUE);
        EXPECT_EQ(canvas.At(55, 10), RGB(255, 255, 255));
        EXPECT_EQ(canvas.At(10, 0), gray);
    }

    // The focus state adds a dotted rectangle over the frame.
    const PaletteColour* white = FindPaletteColour(colours, 1);
    // The top row is read with and without ODS_FOCUS; the focus rectangle must change at least one
    // pixel of it.
    canvas.Draw(dialog, IDC_PALETTE_LIST, 1, white);
    std::vector<COLORREF> plain;
    for (int x = 10; x < 101; ++x) plain.push_back(canvas.At(x, 0));
    canvas.Draw(dialog, IDC_PALETTE_LIST, 1, white, ODS_FOCUS);
    std::vector<COLORREF> focused;
    for (int x = 10; x < 101; ++x) focused.push_back(canvas.At(x, 0));
    EXPECT_NE(plain, focused);

    // No item (an empty list): nothing drawn.
    EXPECT_EQ(canvas.Draw(dialog, IDC_PAIR_LIST, static_cast<UINT>(-1), nullptr), FALSE);
    EXPECT_EQ(canvas.At(30, 10), SwatchCanvas::kBackground);
}

// The modal dialog, ended from a timer by the message under test.
struct Ending {
    UINT message;
    WPARAM wParam;
};
Ending currentEnding;
int endingsSent = 0;

// Picks the visible window that has a pair list control, the colours dialog. It posts the ending
// there and returns FALSE to stop the enumeration, and it counts each posting.
BOOL CALLBACK EndColoursDialog(HWND window, LPARAM) {
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_PAIR_LIST)) {
        ++endingsSent;
        PostMessageW(window, currentEnding.message, currentEnding.wParam, 0);
        return FALSE;
    }
    return TRUE;
}

// The timer fires every 20 ms inside the modal loop. Until a dialog has been found it keeps
// searching; after one posting it does nothing more.
void CALLBACK OnEndingTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (endingsSent == 0)
        EnumThreadWindows(GetCurrentThreadId(), EndColoursDialog, 0);
}

TEST_F(ColoursDialogTest, CloseEscapeAndExitEndTheModalDialog) {
    const ColoursDialogInput input = InputFor("SEDAN");
    const Ending endings[] = {
        {WM_CLOSE, 0}, {WM_COMMAND, IDCANCEL}, {WM_COMMAND, IDC_COLOURS_EXIT}};
    for (const Ending& ending : endings) {
        // The sum of message and wParam tells the three cases apart in failure output.
        SCOPED_TRACE(ending.message + ending.wParam);
        currentEnding = ending;
        endingsSent = 0;
        // A thread timer with no window runs its callback from the dialog's own message loop.
        // RunColoursDialog returns only once the dialog has ended, and a count of 1 shows that a
        // single posted ending did it.
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, OnEndingTimer);
        RunColoursDialog(GetModuleHandleW(nullptr), nullptr, input);  // returns once it ended
        KillTimer(nullptr, timer);
        EXPECT_EQ(endingsSent, 1);
    }
    // None of the three endings may change the pairs.
    EXPECT_EQ(Pairs("sedan"), (PairList{{1, 2}, {2, 3}, {3, 0}}));
}

// The main dialog's language reaches the colours dialog: its caption and every label, while the
// lists work as in Russian.
TEST_F(ColoursDialogTest, OpensInTheMainDialogsLanguage) {
    // With Language::English, the caption and labels come out in English. The car list still
    // selects "sedan" as in the default language.
    ColoursDialogInput input = InputFor("SEDAN");
    input.language = Language::English;
    Open(input);
    char caption[64] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Car Colours");
    EXPECT_EQ(WindowText(IDC_ADD_PAIR), "Add Pair");
    EXPECT_EQ(WindowText(IDC_LABEL_PAIR), "Colour Pair");
    EXPECT_EQ(WindowText(IDC_SAME_COLOURS), "Same Colours");
    EXPECT_EQ(SelectedText(IDC_COLOURS_CAR_LIST), "sedan");
}

}  // namespace
}  // namespace torqlet::testing
