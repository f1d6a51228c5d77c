// SPDX-FileCopyrightText: 2026 The Ravelin Website Payments developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/keys.h"
#include "crypto/tests/testkeys.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace ravelin::crypto {
namespace {

namespace fs = std::filesystem;
using testing::TestKeys;
using testing::Who;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Every file of the folder with its contents and mode, to see that loading changes nothing.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream contents;
        if (entry.is_regular_file()) {
            contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
        contents << '|' << static_cast<int>(entry.status().permissions());
        files[entry.path().string()] = contents.str();
    }
    return files;
}

struct Given {
    KeyFiles files;
    std::optional<std::string> passphrase;
};

// Each way a seller's files can be unusable: the problem and the words of its message.
struct FailureCase {
    const char* what;
    std::function<Given(TestKeys&)> setup;
    KeyProblem problem;
    std::string message; // with FOLDER standing for the keys' folder
};

std::vector<FailureCase> failureCases() {
    const auto with = [](auto change) {
        return [change](TestKeys& keys) {
            Given setup{keys.files(), std::nullopt};
            change(keys, setup);
            return setup;
        };
    };
    return {
        {"missing key file", with([](TestKeys&, Given& s) { s.files.privateKey += ".gone"; }),
         KeyProblem::MissingFile,
         R"(the private key file "FOLDER/seller.key.gone" does not exist)"},
        {"missing certificate",
         with([](TestKeys&, Given& s) { s.files.certificate = "/nonexistent/seller.crt"; }),
         KeyProblem::MissingFile,
         R"(the certificate file "/nonexistent/seller.crt" does not exist)"},
        {"missing service certificate", with([](TestKeys& k, Given& s) {
             s.files.serviceCertificate = (k.folder() / "paypal_cert.pem").string();
         }),
         KeyProblem::MissingFile,
         R"(the PayPal certificate file "FOLDER/paypal_cert.pem" does not exist)"},
        {"no key file given", with([](TestKeys&, Given& s) { s.files.privateKey.clear(); }),
         KeyProblem::MissingFile, "no private key file was given"},
        {"key path is a folder",
         with([](TestKeys& k, Given& s) { s.files.privateKey = k.folder().string(); }),
         KeyProblem::UnreadableFile, R"(the private key file "FOLDER" is not a file)"},
        // Opened without waiting for a writer, which never comes.
        {"key path is a named pipe", with([](TestKeys& k, Given& s) {
             s.files.privateKey = (k.folder() / "pipe.key").string();
             ::mkfifo(s.files.privateKey.c_str(), 0600);
         }),
         KeyProblem::UnreadableFile, R"(the private key file "FOLDER/pipe.key" is not a file)"},
        {"key file holds a certificate", with([](TestKeys& k, Given& s) {
             s.files.privateKey = (k.folder() / "seller.crt").string();
         }),
         KeyProblem::WrongFormat,
         R"(the private key file "FOLDER/seller.crt" holds a certificate, not a private key)"},
        {"key file holds no PEM", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeText("key.txt", "hello\n");
         }),
         KeyProblem::WrongFormat,
         R"(the private key file "FOLDER/key.txt" does not hold a PEM private key)"},
        {"key file with a broken key", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeText(
                 "broken.key", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
         }),
         KeyProblem::WrongFormat,
         R"(the private key file "FOLDER/broken.key" does not hold a PEM private key)"},
        {"certificate file holds the key", with([](TestKeys& k, Given& s) {
             s.files.certificate = (k.folder() / "seller.key").string();
         }),
         KeyProblem::WrongFormat,
         R"(the certificate file "FOLDER/seller.key" holds a private key, not a certificate)"},
        {"service certificate in DER", with([](TestKeys& k, Given& s) {
             s.files.serviceCertificate =
                 k.writeText("paypal.der", std::string("\x30\x82\x03\x01", 4));
         }),
         KeyProblem::WrongFormat,
         R"(the PayPal certificate file "FOLDER/paypal.der" does not hold a PEM certificate)"},
        {"certificate file too large", with([](TestKeys& k, Given& s) {
             s.files.certificate = k.writeText("huge.crt", std::string(kMaxKeyFileBytes + 1, 'A'));
         }),
         KeyProblem::WrongFormat, R"(the certificate file "FOLDER/huge.crt" is too large)"},
        {"protected key without passphrase", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeKey("locked.key", Who::Seller, "open sesame");
         }),
         KeyProblem::PassphraseNeeded,
         R"(the private key in "FOLDER/locked.key" is protected by a passphrase and none was given)"},
        {"wrong passphrase", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeKey("locked.key", Who::Seller, "open sesame");
             s.passphrase = "open barley";
         }),
         KeyProblem::WrongPassphrase,
         R"(the passphrase does not unlock the private key in "FOLDER/locked.key")"},
        {"wrong passphrase, traditional RSA key", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeKey("locked-rsa.key", Who::Seller, "open sesame", true);
             s.passphrase = "";
         }),
         KeyProblem::WrongPassphrase,
         R"(the passphrase does not unlock the private key in "FOLDER/locked-rsa.key")"},
        {"key of another certificate", with([](TestKeys& k, Given& s) {
             s.files.privateKey = k.writeKey("other.key", Who::Stranger);
         }),
         KeyProblem::KeyMismatch,
         R"(the private key in "FOLDER/other.key" does not belong to the certificate in "FOLDER/seller.crt")"},
        {"expired certificate", with([](TestKeys& k, Given& s) {
             s.files.certificate = k.writeCertificate("old.crt", Who::Seller, -400, -35);
         }),
         KeyProblem::Expired, R"(the certificate in "FOLDER/old.crt" expired on )"},
        {"expired service certificate", with([](TestKeys& k, Given& s) {
             s.files.serviceCertificate =
                 k.writeCertificate("old-paypal.crt", Who::Service, -400, -1);
         }),
         KeyProblem::Expired, R"(PayPal's certificate in "FOLDER/old-paypal.crt" expired on )"},
        {"certificate not yet valid", with([](TestKeys& k, Given& s) {
             s.files.certificate = k.writeCertificate("future.crt", Who::Seller, 2, 30);
         }),
         KeyProblem::NotYetValid, R"(the certificate in "FOLDER/future.crt" is not valid before )"},
    };
}

std::string inFolder(std::string text, const TestKeys& keys) {
    const std::string folder = keys.folder().string();
    for (std::size_t at = text.find("FOLDER"); at != std::string::npos;
         at = text.find("FOLDER", at + folder.size())) {
        text.replace(at, 6, folder);
    }
    return text;
}

TEST(LoadKeys, EachUnusableFileGivesItsProblemAndChangesNothing) {
    for (const FailureCase& c : failureCases()) {
        SCOPED_TRACE(c.what);
        TestKeys keys;
        const Given setup = c.setup(keys);
        const auto before = snapshot(keys.folder());
        const LoadedKeys loaded = loadKeys(setup.files, setup.passphrase, std::time(nullptr));
        EXPECT_EQ(snapshot(keys.folder()), before);
        ASSERT_TRUE(std::holds_alternative<KeyFailure>(loaded));
        const KeyFailure& failure = std::get<KeyFailure>(loaded);
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_TRUE(contains(failure.message, inFolder(c.message, keys))) << failure.message;
        EXPECT_EQ(failure.message.find('\n'), std::string::npos);
    }
}

TEST(LoadKeys, ExpiryNamesTheDay) {
    TestKeys keys;
    KeyFiles files = keys.files();
    files.certificate = keys.writeCertificate("old.crt", Who::Seller, -400, -35);
    const std::time_t now = std::time(nullptr);
    const std::time_t expiry = now - 35L * 24 * 60 * 60;
    std::array<char, 16> day{};
    std::strftime(day.data(), day.size(), "%Y-%m-%d", std::gmtime(&expiry));
    const LoadedKeys loaded = loadKeys(files, std::nullopt, now);
    ASSERT_TRUE(std::holds_alternative<KeyFailure>(loaded));
    EXPECT_TRUE(contains(std::get<KeyFailure>(loaded).message,
                         std::string("expired on ") + day.data() +
                             "; make a new one and upload it to PayPal"))
        << std::get<KeyFailure>(loaded).message;
}

TEST(LoadKeys, ReadsTheKeysSellersHave) {
    struct Case {
        const char* what;
        std::function<Given(TestKeys&)> setup;
    };
    const Case cases[] = {
        {"plain PKCS#8 key",
         [](TestKeys& k) {
             return Given{k.files(), std::nullopt};
         }},
        {"plain traditional RSA key",
         [](TestKeys& k) {
             KeyFiles files = k.files();
             files.privateKey = k.writeKey("rsa.key", Who::Seller, std::nullopt, true);
             return Given{files, std::nullopt};
         }},
        {"protected PKCS#8 key",
         [](TestKeys& k) {
             KeyFiles files = k.files();
             files.privateKey = k.writeKey("locked.key", Who::Seller, "open sesame");
             return Given{files, "open sesame"};
         }},
        {"protected traditional RSA key",
         [](TestKeys& k) {
             KeyFiles files = k.files();
             files.privateKey = k.writeKey("locked-rsa.key", Who::Seller, "open sesame", true);
             return Given{files, "open sesame"};
         }},
        {"a passphrase given for a plain key",
         [](TestKeys& k) {
             return Given{k.files(), "not needed"};
         }},
        {"certificate and key in one file",
         [](TestKeys& k) {
             std::ostringstream both;
             both << std::ifstream(k.files().certificate).rdbuf()
                  << std::ifstream(k.files().privateKey).rdbuf();
             KeyFiles files = k.files();
             files.privateKey = files.certificate = k.writeText("both.pem", both.str());
             fs::permissions(files.privateKey, fs::perms::owner_read);
             return Given{files, std::nullopt};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestKeys keys;
        const Given setup = c.setup(keys);
        const LoadedKeys loaded = loadKeys(setup.files, setup.passphrase, std::time(nullptr));
        ASSERT_TRUE(std::holds_alternative<SellerKeys>(loaded))
            << std::get<KeyFailure>(loaded).message;
        EXPECT_TRUE(std::get<SellerKeys>(loaded).warnings().empty());
    }
}

TEST(LoadKeys, WarnsWhenOthersMayReadTheKey) {
    struct Case {
        fs::perms mode;
        bool warned;
    };
    using enum fs::perms;
    const Case cases[] = {
        {owner_read | owner_write, false},
        {owner_read, false},
        {owner_read | owner_write | group_read, true},
        {owner_read | owner_write | others_read, true},
        {owner_read | owner_write | group_write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestKeys keys;
        KeyFiles files = keys.files();
        files.privateKey = keys.writeKey("shared.key", Who::Seller, std::nullopt, false, c.mode);
        const LoadedKeys loaded = loadKeys(files, std::nullopt, std::time(nullptr));
        ASSERT_TRUE(std::holds_alternative<SellerKeys>(loaded));
        const auto& warnings = std::get<SellerKeys>(loaded).warnings();
        if (c.warned) {
            ASSERT_EQ(warnings.size(), 1U);
            EXPECT_EQ(warnings[0], "the private key file \"" + files.privateKey +
                                       "\" can be read by other users; chmod 600 makes it "
                                       "private");
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

} // namespace
} // namespace ravelin::crypto
