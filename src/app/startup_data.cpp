// Start-up data: empty records early, then the working set or the factory image.
#include "app/startup_data.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/app_folders.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/startup_files.h"

namespace StartupData {
namespace {

using AllDataLayout::kFullImage;

// Moves an unusable working set out of the way of the next write at quit,
// never over an earlier one. Returns the new path, "" when it could not move.
std::string KeepAside(const QString& path)
{
    QString aside = path + ".unusable";
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = path + ".unusable" + QString::number(n);
    return QFile::rename(path, aside) ? aside.toStdString() : std::string();
}

}  // namespace

void CreateEmptyRecords()
{
    for (auto& bank : Q_Declar::RVZ_PROG)
        for (auto& slot : bank)
            if (!slot) slot = std::make_shared<Rovovez_Program>();
    // Combo bank D does not exist on the synthesizer and stays empty.
    for (int b = 0; b < 3; ++b)
        for (auto& slot : Q_Declar::RVZ_COMB[b])
            if (!slot) slot = std::make_shared<Rovovez_Combis>();
}

std::string FactoryImageName(int modelCode)
{
    return modelCode == ModelCode::DadiRazazev ? "rovovezdata.dat" : "presetrvl.rvl";
}

std::string DefaultControllerMap(int modelCode)
{
    return cc_map_module::DefaultMapName(modelCode);
}

std::vector<std::string> LoadBanks(int modelCode)
{
    std::vector<std::string> notices;
    Save_Module::Keep_Rovovez_Set("");
    std::string marks;
    const ZZZZZ::FileRead saved = Save_Module::Read_Rovovez_Set(&marks);
    using Result = ZZZZZ::FileRead::Result;
    if (saved.result == Result::Read && saved.data.size() == kFullImage) {
        RUV_FileL_Module::PreLoadRovovez(saved.data);
        // Marks that cannot be read are told; the working set is loaded all the same.
        if (!marks.empty()) notices.push_back(marks);
        return notices;
    }
    // A file that is there but cannot be used is the user's data: it is told, moved aside, and
    // never written over at quit. (An empty one holds nothing and is simply replaced.) A longer
    // one was not even read.
    const std::uint64_t length = saved.result == Result::TooLarge ? saved.size : saved.data.size();
    if (saved.result == Result::Failed || length > 0) {
        const std::string path = Save_Module::Rovovez_Set_Path();
        const std::string why = saved.result == Result::Failed
                                    ? "could not be read (" + saved.error + ")"
                                    : "could not be used (" + std::to_string(length) + " bytes instead of " +
                                          std::to_string(kFullImage) + ")";
        std::string text = "The saved working set \"" + path + "\" " + why + ". The factory data was loaded instead. ";
        const std::string aside = KeepAside(QString::fromStdString(path));
        if (aside.empty()) {
            text += "The file could not be moved aside; it is left as it is, and quitting will not write over it.";
            Save_Module::Keep_Rovovez_Set("the saved working set there " + why +
                                          " at start-up and is kept as it is; it could not be moved aside");
        } else {
            text += "The file was kept as \"" + aside + "\".";
        }
        notices.push_back(text);
    }

    // Factory images carry one leading byte before the image itself.
    const std::string factoryName = FactoryImageName(modelCode);
    const Bytes factory =
        ZZZZZ::Open_File(AppFolders::Join(AppFolders::ResourcesFolder(), factoryName), kFullImage + 1);
    if (factory.size() == kFullImage + 1) {
        RUV_FileL_Module::PreLoadRovovez(factory.substr(1));
    } else {
        notices.push_back("The factory data \"" + factoryName + "\" is missing or damaged; the banks start empty.");
    }
    for (int i = 96; i <= 127; ++i) Q_Declar::RVZ_WAV[i] = Q_Declar::RVZ_WAV[i - 96];
    return notices;
}

}  // namespace StartupData
