/*
 * Lists, for each record exchanged with the server, the fields that ToJson writes and FromJson
 * reads. The tables are static, so what Fields returns can refer to them after the call. A member
 * added to a record takes part in the exchange only once it is also listed here, under the
 * server's name and in the server's order.
 */
#include "services/server/ServerRecords.h"

#include "foundation/json/Json.h"

namespace crumbtrail {

// The mail request leaves userId unset, so it goes out as null beside listCount 10 and page 1.
JsonFields<MailList> MailList::Fields() {
    using Record = MailList;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(userId), CRUMBTRAIL_FIELD(listCount),
                                                    CRUMBTRAIL_FIELD(page)};
    return kFields;
}

// Written on its own first; the resulting text then becomes the item of a Send_MailList.
JsonFields<Item_info> Item_info::Fields() {
    using Record = Item_info;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(type), CRUMBTRAIL_FIELD(grade),
                                                    CRUMBTRAIL_FIELD(value)};
    return kFields;
}

// The item is a string here, so the server gets the nested JSON as text and not as an object.
JsonFields<Send_MailList> Send_MailList::Fields() {
    using Record = Send_MailList;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(senderName), CRUMBTRAIL_FIELD(reciverId),
                                                    CRUMBTRAIL_FIELD(message), CRUMBTRAIL_FIELD(confirmation),
                                                    CRUMBTRAIL_FIELD(item)};
    return kFields;
}

JsonFields<Del_Mail> Del_Mail::Fields() {
    using Record = Del_Mail;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(mailId)};
    return kFields;
}

JsonFields<Req_Coupon> Req_Coupon::Fields() {
    using Record = Req_Coupon;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(coupon), CRUMBTRAIL_FIELD(userId)};
    return kFields;
}

// Req_userDataBackup fills in data alone, which leaves uid null.
JsonFields<Req_DataBackup> Req_DataBackup::Fields() {
    using Record = Req_DataBackup;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(uid), CRUMBTRAIL_FIELD(data)};
    return kFields;
}

JsonFields<Req_DataRestore> Req_DataRestore::Fields() {
    using Record = Req_DataRestore;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(uid)};
    return kFields;
}

// CollectMail uses mailId and item only. An item of "500" adds 500 gold.
JsonFields<Rev_Mail> Rev_Mail::Fields() {
    using Record = Rev_Mail;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(mailId), CRUMBTRAIL_FIELD(message),
                                                    CRUMBTRAIL_FIELD(sender), CRUMBTRAIL_FIELD(confirmation),
                                                    CRUMBTRAIL_FIELD(item)};
    return kFields;
}

// The elements are records themselves, described by the table of Rev_Mail. An empty result leaves
// CollectMail nothing to do.
JsonFields<Rev_mailList> Rev_mailList::Fields() {
    using Record = Rev_mailList;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(result)};
    return kFields;
}

JsonFields<Rev_sendMail> Rev_sendMail::Fields() {
    using Record = Rev_sendMail;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(success)};
    return kFields;
}

JsonFields<Rev_delMail> Rev_delMail::Fields() {
    using Record = Rev_delMail;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(success)};
    return kFields;
}

// The item matters only when detail is 0; for a refusal it may be null, as ApplyCoupon does not
// read it then.
JsonFields<Ack_Coupon> Ack_Coupon::Fields() {
    using Record = Ack_Coupon;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(success), CRUMBTRAIL_FIELD(detail),
                                                    CRUMBTRAIL_FIELD(item)};
    return kFields;
}

JsonFields<Ack_DataBackup> Ack_DataBackup::Fields() {
    using Record = Ack_DataBackup;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(success), CRUMBTRAIL_FIELD(info),
                                                    CRUMBTRAIL_FIELD(detail)};
    return kFields;
}

// A null detail counts as a failed restore even if success is true.
JsonFields<Ack_DataRestore> Ack_DataRestore::Fields() {
    using Record = Ack_DataRestore;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(success), CRUMBTRAIL_FIELD(info),
                                                    CRUMBTRAIL_FIELD(detail)};
    return kFields;
}

}  // namespace crumbtrail
