#pragma once

#include "engine/steps/BaseStep.h"

// Four of the steps that let the board act once after each of the player's moves.

namespace crumbtrail {

class Board;

/// Notes a time bomb that has run out. As the first of these steps it also decides whether they run at all.
class TimeBombStep : public BaseStep {
public:
    void Step_Play() override;
};

class ConveyerBeltStep : public BaseStep {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    int MoveCnt = 0;
};

class ChameleonStep : public BaseStep {
public:
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    int AnimCnt = 0;
};

class MagicColorStep : public BaseStep {
public:
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    void Recolor(Board& cell);

    int AnimCnt = 0;
};

}  // namespace crumbtrail
