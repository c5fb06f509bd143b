#pragma once

#include "screens/popups/BackClickPop.h"

namespace crumbtrail {

class Label;
class UiGrid;

/// One package of gold and boosters, on sale once.
class Specialitem : public Component {
public:
    /// Shows that row of the package table.
    virtual void Init(int row);
    void SpecialbuyClick();

    Label* goldcnt = nullptr;  ///< Only the first four rows show their gold.
    Label* itemsetcnt = nullptr;
    Label* price = nullptr;
    SceneObject* closebg = nullptr;  ///< "Sold out".
    SceneObject* m_Buy = nullptr;

protected:
    int tableindex = 0;
};

/// A row of the garage's packages, which are the table's second four. They are bought as the first four.
/// Only the boosters are shown.
class Specialitem2 : public Specialitem {
public:
    void Init(int row) override;
};

/// What the two package pop-ups share.
class PackagePop : public BackClickPop {
public:
    static constexpr int kRows = 4;

    void Init() override { GridSetting(); }
    void GridSetting();
    virtual void ExitClick() { ParentPop().ComeBackGame(); }
    void BackButtonClick() override { ExitClick(); }

protected:
    /// Builds the card, whose rows get their component from `addItem`, and gives the height of its lower
    /// edge.
    float AddRows(float height, Specialitem& (*addItem)(SceneObject& row), bool showsGold);
    /// Marks a package as bought and shows the player's new boosters.
    void FinishPurchase(int packageindex);

private:
    UiGrid* m_Grid = nullptr;
};

class SpecialItemPop : public PackagePop {
public:
    static void Build(SceneObject& popup);

    /// Grants a row of the table.
    void BuyResult(int packageindex);
    void ExitClick() override;
    void package3dayClick();

private:
    SceneObject* spr3daychk = nullptr;
    bool is3daychk = false;
};

class SpecialItemPop2 : public PackagePop {
public:
    static void Build(SceneObject& popup);

    /// Grants the boosters of one of the rows 4 to 7. No product leads here.
    void BuyResult(int packageindex);
};

}  // namespace crumbtrail
