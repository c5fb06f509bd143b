#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonField.h"

// The field names, and their order, are the server's. What the server may leave out or send as null is
// nullable, so that a null goes on as null and never turns into an empty text.

namespace crumbtrail {

using NullableText = std::optional<std::string>;

// Requests.

struct MailList {
    NullableText userId;
    int listCount = 0;
    int page = 0;

    static JsonFields<MailList> Fields();
};

struct Item_info {
    int type = 0;
    int grade = 0;
    int value = 0;

    static JsonFields<Item_info> Fields();
};

struct Send_MailList {
    std::string senderName;
    std::string reciverId;
    std::string message;
    NullableText confirmation;
    std::string item;  ///< The JSON of an `Item_info`.

    static JsonFields<Send_MailList> Fields();
};

struct Del_Mail {
    NullableText mailId;

    static JsonFields<Del_Mail> Fields();
};

struct Req_Coupon {
    std::string coupon;
    NullableText userId;

    static JsonFields<Req_Coupon> Fields();
};

struct Req_DataBackup {
    NullableText uid;
    std::string data;  ///< Base64 of the player's state, enciphered by `Encrypt`.

    static JsonFields<Req_DataBackup> Fields();
};

struct Req_DataRestore {
    std::string uid;

    static JsonFields<Req_DataRestore> Fields();
};

// Answers.

struct Rev_Mail {
    NullableText mailId;
    NullableText message;
    NullableText sender;
    NullableText confirmation;
    NullableText item;  ///< Gold, in decimal.

    static JsonFields<Rev_Mail> Fields();
};

struct Rev_mailList {
    std::vector<Rev_Mail> result;

    static JsonFields<Rev_mailList> Fields();
};

struct Rev_sendMail {
    bool success = false;

    static JsonFields<Rev_sendMail> Fields();
};

struct Rev_delMail {
    bool success = false;

    static JsonFields<Rev_delMail> Fields();
};

struct Ack_Coupon {
    bool success = false;
    int detail = 0;     ///< 0 when granted; 1, 2 or 3 for a refusal.
    NullableText item;  ///< Gold, in decimal.

    static JsonFields<Ack_Coupon> Fields();
};

struct Ack_DataBackup {
    bool success = false;
    int info = 0;
    NullableText detail;

    static JsonFields<Ack_DataBackup> Fields();
};

struct Ack_DataRestore {
    bool success = false;
    int info = 0;
    NullableText detail;  ///< What the backup sent as `data`.

    static JsonFields<Ack_DataRestore> Fields();
};

}  // namespace crumbtrail
