/*
 * Lists the objects that furnish the pool at the start, as one constant table with a row for each
 * object. A row gives a class path, a position and, where needed, a band, a text and a matrix.
 * Holders are listed without their contents: the balloons on CenterStage and the food on FoodDesk
 * come from those classes' own starting lists, so adding them here too would give them twice.
 */
#pragma once

#include "play/floor/item_table.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// What the pool holds at the first visit.
struct YongChiData {
    // Enlarges the two bushes by about 1.24 in both directions.
    static constexpr Matrix BUSH = Matrix::scaling(1.2402801513671875, 1.239990234375);
    // Shrinks width more than height: a ripple 100 by 100 is drawn about 35 wide and 62 high. The
    // three WaterWave rows share it.
    static constexpr Matrix RIPPLE = Matrix::scaling(0.35028076171875, 0.620330810546875);
    // One scale for the three spring riders, so they stay in proportion to each other.
    static constexpr Matrix SPRING_RIDER = Matrix::scaling(0.9061126708984375, 0.9061126708984375);

    // Fields go by position, so a row with a matrix must also spell out its band and the empty
    // text before it. Rows that stop after the coordinates take the default band of TableRow. A
    // class may appear in many rows, as the LBall ones do, and each row is an object of its own.
    static constexpr TableRow ITEMS[] = {
        {"ui.yongchi.TangYi", 4648.15, 206.55, Band::Static},
        {"ui.yongchi.IcecreamStore", 5414.9, 365.8, Band::Static},
        {"ui.dating.Grass1", 5479.45, 1072.75, Band::Top, "", BUSH},
        {"ui.dating.Grass1", 5612.35, 1111.65, Band::Top, "", BUSH},
        {"ui.yongchi.ChongQiDesk", 5099.5, 998, Band::Top},
        {"ui.yongchi.WaterWave", 4493.55, 1007.4, Band::Static, "", RIPPLE},
        {"ui.yongchi.HeYe1", 4517.2, 955.45},
        {"ui.yongchi.HeYe2", 4299.7, 879.85},
        {"ui.yongchi.HeYe3", 4145.55, 968.35},
        {"ui.yongchi.HuaTi", 3751.05, 378.4, Band::Static},
        {"ui.yongchi.PenShuiZhangYu", 496.7, 358.65, Band::Static},
        {"ui.yongchi.CenterStage", 2405.3, 291.95, Band::Static},
        {"ui.yongchi.FoodFuBan", 2710.55, 671.4},
        {"ui.yongchi.TiaoBan", 1829.6, 312.75, Band::Static},
        {"ui.yongchi.FoodDesk", 2094.85, 638.85},
        {"ui.yongchi.YongYiDian", 1118.5, 652.65, Band::Static},
        {"ui.yongchi.TanHuangYa", 1648.75, 862.3, Band::Normal, "", SPRING_RIDER},
        {"ui.yongchi.TanHuangJing", 3716.6, 823.65, Band::Normal, "", SPRING_RIDER},
        {"ui.yongchi.TanHuangGui", 3135.95, 647.85, Band::Normal, "", SPRING_RIDER},
        {"ui.yongchi.WaterWave", 3133, 764.8, Band::Static, "", RIPPLE},
        {"ui.yongchi.WaterWave", 3742.45, 941.05, Band::Static, "", RIPPLE},
        {"ui.yongchi.LBall1", 54.3, 576.8},
        {"ui.yongchi.LBall2", 283.95, 954.15},
        {"ui.yongchi.LBall2", 635.2, 590.6},
        {"ui.yongchi.LBall1", 1746.1, 714.4},
        {"ui.yongchi.LBall2", 3250.5, 563.1},
        {"ui.yongchi.LBall3", 1847.3, 998.7},
        {"ui.yongchi.LBall3", 2963.85, 887.55},
        {"ui.yongchi.LBall1", 2489.45, 722.5},
        {"ui.yongchi.LBall1", 2811.9, 1008.95},
        {"ui.yongchi.LBall1", 3076.15, 850.9},
        {"ui.yongchi.LBall1", 3557.35, 986.95},
        {"ui.yongchi.LBall1", 3767.35, 457.15},
        {"ui.yongchi.LBall2", 4231.35, 797.3},
        {"ui.yongchi.LBall3", 3981.35, 967.7},
        {"ui.yongchi.LBall3", 4231.35, 403.15},
        {"ui.yongchi.BBall3", 3075.25, 358.55},
        {"ui.huwai.YongQuan2", 3232.95, 978.45},
        {"ui.huwai.YongQuan3", 2448.05, 945.1},
        {"ui.huwai.YongQuan1", 356.35, 634.05},
        {"ui.yongchi.YiDongPenTou", 517.7, 966.2},
        {"ui.yongchi.BBall2", 4673, 646.8},
        {"ui.yongchi.BBall1", 4406.7, 501.05},
    };
};

}  // namespace pool
