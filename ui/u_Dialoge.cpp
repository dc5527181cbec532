#include "ui/u_Dialoge.h"

Dialoge::~Dialoge() = default;
