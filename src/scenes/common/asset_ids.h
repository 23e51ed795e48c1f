/*
 * Names the storage key of each fixed piece of furniture, with a prefix for each of the two
 * places. A constant may be renamed freely, but once its string changes, what was stored under the
 * old one is no longer found.
 */
#pragma once

namespace common {

/// The storage keys of the fixed furniture. Saves depend on them.
struct AssetIds {
    // The ticket hall.
    static constexpr auto DATING_YIJIA1 = "dating_yijia1";
    static constexpr auto DATING_YIJIA2 = "dating_yijia2";
    static constexpr auto DATING_SWIM_POOL_BALL = "dating_swim_pool_ball";
    static constexpr auto DATING_LEFT_DESK = "dating_left_desk";
    static constexpr auto DATING_TICKET_STATION = "dating_ticket_station";
    // Pieces of one kind are told apart by a digit. Each needs its own key, since two that shared
    // one would write over each other's record.
    static constexpr auto DATING_CHAIR1 = "dating_chair1";
    static constexpr auto DATING_CHAIR2 = "dating_chair2";
    static constexpr auto DATING_CHAIR3 = "dating_chair3";
    static constexpr auto DATING_CHAIR4 = "dating_chair4";
    static constexpr auto DATING_DESK = "dating_desk";
    static constexpr auto DATING_RIGHT_BOTTOM_DESK = "dating_right_bottom_desk";
    static constexpr auto DATING_FEI_DIE = "dating_fei_die";
    static constexpr auto DATING_BENG_CHUANG = "dating_beng_chuang";

    // The trampoline factory.
    static constexpr auto BCGC_QI_LUO_JIA = "bcgc_qi_luo_jia";
    static constexpr auto BCGC_YI_MAO_JIA = "bcgc_yi_mao_jia";
    // Here too the digit is part of the key, so renumbering would swap what the pieces have
    // stored.
    static constexpr auto BCGC_QI_DIAN1 = "bcgc_qi_dian1";
    static constexpr auto BCGC_QI_DIAN2 = "bcgc_qi_dian2";
    static constexpr auto BCGC_QI_DIAN3 = "bcgc_qi_dian3";
    static constexpr auto BCGC_QI_DIAN4 = "bcgc_qi_dian4";
    static constexpr auto BCGC_JI_MU_TONG = "bcgc_ji_mu_tong";
};

}  // namespace common
