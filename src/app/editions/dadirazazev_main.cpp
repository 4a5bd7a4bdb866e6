// Entry point of the dadirazazev edition (model code 11).
#include "app/application.h"
#include "core/model_code.h"

int main(int argc, char** argv)
{
    return RovovezEdition::Run(ModelCode::DadiRazazev, argc, argv);
}
