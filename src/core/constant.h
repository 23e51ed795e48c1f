#pragma once

#include <cstdint>

#include "core/listener.h"

namespace runtime {
class DisplayObject;
}

namespace core {

/// What kind of thing a scene object is. Holders take or refuse things by it.
enum ThingType : std::int32_t {
    TYPE_NONE = 0,
    TYPE_GIFT_BOX = 1001,
    TYPE_PERSON = 1002,
    TYPE_PHOTO = 1003,
    TYPE_MONEY = 2001,  ///< a bank note
    TYPE_CART = 2006,
    TYPE_CLOTHE = 6001,  ///< a costume
    TYPE_GLASS = 6002,   ///< a pair of glasses
    TYPE_HAT = 6004,
    TYPE_OBJ_IN_HAND = 6009,  ///< a hand prop
    TYPE_CUP = 7017,
    TYPE_NAN_GUA_CHE = 13002,          ///< a pumpkin carriage
    TYPE_LUN_YI = 100001,              ///< a wheelchair
    TYPE_DAN_JIA = 100003,             ///< a stretcher
    TYPE_YI_DONG_LA_JI_TONG = 100005,  ///< a rubbish bin on wheels
    TYPE_TEA_CUP = 100006,
    TYPE_SHI_LI_GUN = 100007,         ///< an eye-test pointer
    TYPE_SHI_LI_ZHE_YAN = 100008,     ///< an eye-test cover
    TYPE_BING_FANG_BALLOON = 100013,  ///< a floating balloon
    TYPE_COIN = 100014,
    TYPE_PING_FENG = 100021,  ///< a folding screen
    TYPE_TICKET = 140001,
    TYPE_BUBBLE = 140003,
    TYPE_PACKAGE_CAR = 3001000,  ///< a parcel cart
    TYPE_FRUIT = 40000008,
    TYPE_ICECREAM_BALL = 700000003,   ///< a scoop
    TYPE_ICECREAM_DECO1 = 700000004,  ///< a topping
    TYPE_SBALL = 700000005,           ///< a deflated ball
    TYPE_MIAN_MO = 700000006,         ///< a face mask
    TYPE_ICECREAM_DECO2 = 700000007,
    TYPE_ICECREAM_DECO3 = 700000008,
    TYPE_BABY = 1215752192,
    TYPE_BASKET_BALL = -1589934591,
    TYPE_SHU_CHA = -1589934590,  ///< a tree branch

    // Foods.
    TYPE_ICECREAM = 2007,
    TYPE_CAKE1 = 2002,
    TYPE_CAKE2 = 2003,
    TYPE_CAKE3 = 2004,
    TYPE_CAKE4 = 2005,
    TYPE_BAI_LUO_BO = 7007,  ///< a white radish
    TYPE_YANG_CONG = 7008,   ///< an onion
    TYPE_SHENG_CAI = 7009,   ///< a lettuce
    TYPE_ORANGE = 7010,
    TYPE_APPLE = 7011,
    TYPE_LEMON = 7012,
    TYPE_JUICE_BOTTLE = 7013,
    TYPE_COOKED_FOOD = 7016,
    TYPE_BREAD = 7018,
    TYPE_HAMBURGER = 10005,
    TYPE_KE_LE = 10006,                    ///< a cola
    TYPE_SHU_TIAO = 10007,                 ///< chips
    TYPE_CAI_DAN_ICECREAM = 200003,        ///< from a surprise egg
    TYPE_CAI_DAN_BANG_BANG_TANG = 200005,  ///< a lollipop from a surprise egg
    TYPE_CAI_DAN_TOY_CAKE = 200006,
    TYPE_APPLE_WITH_CROWN = 200007,
};

/// Where a screen is in its life.
enum ActivityState { STATE_UNSET = 0, STATE_STARTED = 1, STATE_PAUSED = 2, STATE_STOPPED = 3 };

/// An item is moving over a floor.
struct MoveCheck {
    DisplayObject& view;
};

/// The numbers that the whole game shares. Speeds are in units per millisecond.
struct Constant {
    static constexpr int DEFAULT_TOUCHED_ID = -9999;  ///< the mouse's touch id

    static constexpr double GSPEED = 0.004;                ///< what a fall gains each millisecond
    static constexpr double MAX_YSPEED = 4;                ///< the fastest fall
    static constexpr double XSPEED = 1;                    ///< a thing's sideways slide to its place
    static constexpr double PERSON_ALIGN_SPEED = 0.9;      ///< the tray's animals shuffling into line
    static constexpr double PERSON_MAX_LEG_ROTATION = 45;  ///< a dragged animal's limbs, in degrees either way
    static constexpr double ESCALATOR_SPEED = 0.5;

    /// Whether an animal eats a thing of this type that is dropped on it.
    static bool isEatable(ThingType type);

    static Listener<MoveCheck>& moveListener();
};

}  // namespace core
