/*
 * Makes a new temporary folder, fills it with the six shipped catalogs, lets a test rewrite files
 * there and deletes the folder when the object goes.
 */
#include "ContentFixture.h"

#include "tools/content-check/ContentCatalogs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

ContentFixture::ContentFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrevan-content-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so `pattern` is the real path only after this
    // call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    root_ = pattern;
    for (const char* file :
         {ContentCatalogs::characters, ContentCatalogs::enemies, ContentCatalogs::hints,
          ContentCatalogs::levelMap, ContentCatalogs::shop, ContentCatalogs::localization}) {
        std::filesystem::copy_file(std::filesystem::path(OSTREVAN_ASSET_DIR) / file, root_ / file);
    }
}

ContentFixture::~ContentFixture() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, error);
}

void ContentFixture::edit(const std::string& file, const std::function<void(Json::Value&)>& change) const {
    std::ifstream in(root_ / file);
    Json::Value root;
    in >> root;
    change(root);
    write(file, Json::writeString(Json::StreamWriterBuilder(), root));
}

void ContentFixture::write(const std::string& file, const std::string& text) const {
    std::ofstream(root_ / file) << text;
}
